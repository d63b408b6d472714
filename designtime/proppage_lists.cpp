// The page's seven drop-down lists, filled from the enumerations of the module's own type
// library: "value - documentation" per member, in the library's order.
#include <cstdio>
#include <string_view>

#include "com/bstr.h"
#include "com/variant_value.h"
#include "designtime/proppage.h"
#include "designtime/proppage_ids.h"
#include "framework/module_state.h"
#include "system/module.h"
#include "typelib/typelib.h"
#include "window/dialog_controls.h"

namespace {

// Ties an enumeration's name in the type library to the list it fills.
struct EnumList {
    vx::OleStringView name;
    int listId;
};
// The names must match the library's exactly; a list whose enumeration is not found gets no
// entries.
constexpr EnumList kEnumLists[] = {
    {OLESTR("enumCapPos"), page::CaptionPosition}, {OLESTR("enumMultiLine"), page::MultiLine}, {OLESTR("enumChiselType"), page::ChiselText},
    {OLESTR("enumMP"), page::MousePointer},         {OLESTR("enumStyle"), page::Style},         {OLESTR("enumDataMethod"), page::DataMethod},
    {OLESTR("enumBS"), page::BorderStyle},
};

// The Windows path limit of 260 characters, plus one.
constexpr DWORD kPathBuffer = 261;

}  // namespace

// Loads the type library from the module's own file, then walks its type infos and hands each one
// named in kEnumLists to FillListFromEnum. If the library does not load, the lists stay as they
// are.
void CVXCmdPropPage::FillEnumLists() {
    char path[kPathBuffer] = {};
    GetModuleFileNameA(AfxGetInstanceHandle(), path, sizeof path);
    const vx::OleString widePath = WidenAnsi(path);
    ComPtr<ITypeLib> library;
    if (FAILED(LoadTypeLib(widePath.c_str(), library.Put())) || !library) return;

    // Lets the walk stop as soon as every wanted enumeration has been met.
    int listsLeft = static_cast<int>(std::size(kEnumLists));
    const UINT count = library->GetTypeInfoCount();
    for (UINT index = 0; index < count && listsLeft > 0; ++index) {
        BSTR name = nullptr;
        if (FAILED(library->GetDocumentation(static_cast<INT>(index), &name, nullptr, nullptr, nullptr))) continue;
        // A view into the BSTR, valid only until SysFreeString below.
        const vx::OleStringView text = name ? vx::OleStringView(name) : vx::OleStringView();
        for (const EnumList& list : kEnumLists) {
            if (text != list.name) continue;
            ComPtr<ITypeInfo> info;
            if (SUCCEEDED(library->GetTypeInfo(index, info.Put())) && info) FillListFromEnum(list.listId, info.Get());
            --listsLeft;
            break;
        }
        SysFreeString(name);
    }
}

// Empties the list and adds one entry per member. DoDataExchange uses the position as the value,
// so members must be declared as 0, 1, 2 and so on; MousePointer's 99 is the one value it maps.
void CVXCmdPropPage::FillListFromEnum(int listId, ITypeInfo* info) {
    SendDlgItemMessage(listId, CB_RESETCONTENT);
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return;
    for (UINT member = 0; member < attr->cVars; ++member) {
        VARDESC* var = nullptr;
        if (FAILED(info->GetVarDesc(member, &var))) continue;
        // Enumeration members are constants, for which lpvarValue is the valid part of the
        // VARDESC.
        vx::Variant value(*var->lpvarValue);
        // Brings the constant to 32 bits, whatever integer type the library stores, before lVal is
        // read.
        value.ChangeType(VT_I4);
        BSTR doc = nullptr;
        info->GetDocumentation(var->memid, nullptr, &doc, nullptr, nullptr);
        char entry[256];
        // A missing documentation string leaves the part after the dash empty, and an entry over
        // 255 characters is cut.
        std::snprintf(entry, sizeof entry, "%ld - %s", static_cast<long>(value.Get()->lVal),
                      NarrowAnsi(doc ? doc : OLESTR("")).c_str());
        SendDlgItemMessage(listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        SysFreeString(doc);
        // Each VARDESC goes back to the type info that supplied it, as the TYPEATTR does after the
        // loop.
        info->ReleaseVarDesc(var);
    }
    info->ReleaseTypeAttr(attr);
}
