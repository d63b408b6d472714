#include "interaction/pointer_table.h"

#include <array>

#include "window/cursor.h"

namespace interaction {

LPCSTR StandardPointerId(SHORT mousePointer) {
    static const std::array<LPCSTR, 16> table = {
        IDC_ARROW,    IDC_ARROW,  IDC_CROSS,   IDC_IBEAM, IDC_ICON, IDC_SIZE,        IDC_SIZENESW, IDC_SIZENS,
        IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW, IDC_WAIT,  IDC_NO,   IDC_APPSTARTING, IDC_HELP,     IDC_SIZEALL,
    };
    // Taken as unsigned, so negative values fall outside the table too.
    const auto index = static_cast<USHORT>(mousePointer);
    return index < table.size() ? table[index] : nullptr;
}

}  // namespace interaction
