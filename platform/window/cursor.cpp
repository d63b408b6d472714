/*
 * Holds the pointer's state for the whole process: the position, the cursor now set and the
 * standard cursors made so far. Loading a standard cursor makes it on first request and keeps it,
 * and the name lookup relies on that by comparing handles. Setting the cursor or the position only
 * stores the value; no window is told.
 */
#include "window/cursor.h"

#include <array>
#include <utility>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/icon.h"
#include "gdi/objects.h"

namespace vx {
namespace {

struct StandardCursor {
    WORD id;
    const char* name;
    POINT hotSpot;
};

// A row's index is also its slot in PointerState::standard, so both lookups walk the two arrays in
// step.
constexpr std::array<StandardCursor, 15> kStandardCursors{{
    {32512, "IDC_ARROW", {0, 0}},      {32513, "IDC_IBEAM", {16, 16}},   {32514, "IDC_WAIT", {16, 16}},
    {32515, "IDC_CROSS", {16, 16}},    {32516, "IDC_UPARROW", {16, 0}},  {32640, "IDC_SIZE", {16, 16}},
    {32641, "IDC_ICON", {16, 16}},     {32642, "IDC_SIZENWSE", {16, 16}}, {32643, "IDC_SIZENESW", {16, 16}},
    {32644, "IDC_SIZEWE", {16, 16}},   {32645, "IDC_SIZENS", {16, 16}},  {32646, "IDC_SIZEALL", {16, 16}},
    {32648, "IDC_NO", {16, 16}},       {32650, "IDC_APPSTARTING", {0, 0}}, {32651, "IDC_HELP", {0, 0}},
}};

struct PointerState {
    std::array<HCURSOR, kStandardCursors.size()> standard{};
    HCURSOR current = nullptr;
    POINT position{-1, -1};

    static PointerState& Instance() {
        static PointerState state;
        return state;
    }
};

// A 32 x 32 cursor whose mask leaves the screen as it is: the shape is the host's to show.
HCURSOR MakeStandardCursor(const StandardCursor& entry) {
    // Two 32-row masks, one above the other, at 4 bytes a row: 256 bytes, of which the first 128
    // are the AND mask. The bitmap is therefore 64 rows high.
    std::vector<BYTE> mask(32 * 2 * 4, 0);
    std::fill(mask.begin(), mask.begin() + 32 * 4, BYTE{0xFF});  // AND: keep; XOR: nothing
    HBITMAP bits = CreateBitmap(32, 64, 1, 1, mask.data());
    ICONINFO info{FALSE, static_cast<DWORD>(entry.hotSpot.x), static_cast<DWORD>(entry.hotSpot.y), bits, nullptr};
    HCURSOR cursor = CreateIconIndirect(&info);
    DeleteObject(bits);
    return cursor;
}

}  // namespace

std::string StandardCursorName(HCURSOR cursor) {
    const auto& standard = PointerState::Instance().standard;
    // Slots not loaded yet are null, so without the test of `cursor` a null handle would match the
    // first of them.
    for (std::size_t i = 0; i < standard.size(); ++i)
        if (cursor && standard[i] == cursor) return kStandardCursors[i].name;
    return {};
}

void ResetPointer() {
    auto& state = PointerState::Instance();
    state.current = nullptr;
    state.position = POINT{-1, -1};
}

}  // namespace vx

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
    if (module) return nullptr;
    // The name is read as an integer id, as MAKEINTRESOURCEA packs it, and is not dereferenced.
    auto id = reinterpret_cast<std::uintptr_t>(name);
    auto& state = vx::PointerState::Instance();
    for (std::size_t i = 0; i < vx::kStandardCursors.size(); ++i) {
        if (vx::kStandardCursors[i].id != id) continue;
        // If making the cursor fails the slot stays null, and the next call tries again.
        if (!state.standard[i]) state.standard[i] = vx::MakeStandardCursor(vx::kStandardCursors[i]);
        return state.standard[i];
    }
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(vx::PointerState::Instance().current, cursor); }

HCURSOR GetCursor() { return vx::PointerState::Instance().current; }

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = vx::PointerState::Instance().position;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    vx::PointerState::Instance().position = POINT{x, y};
    return TRUE;
}
