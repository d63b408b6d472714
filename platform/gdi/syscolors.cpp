#include "gdi/syscolors.h"

#include "gdi/gdi_objects.h"
#include "gdi/stock_objects.h"

#include <array>
#include <mutex>

namespace {

constexpr int kCount = COLOR_MENUBAR + 1;

// The classic Windows grey scheme, as COLORREF values (0x00BBGGRR).
constexpr std::array<COLORREF, kCount> kClassic = {
    0xC0C0C0,  // scrollbar
    0x808000,  // background (desktop)
    0x800000,  // active caption
    0x808080,  // inactive caption
    0xC0C0C0,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0x808080,  // app workspace
    0x800000,  // highlight
    0xFFFFFF,  // highlight text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC0C0C0,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x000000,  // 3D dark shadow
    0xC0C0C0,  // 3D light
    0x000000,  // info text
    0xE1FFFF,  // info background
    0xB5B5B5,  // 25, unused
    0x800000,  // hot light
    0xD08410,  // gradient active caption
    0xC0C0C0,  // gradient inactive caption
    0x800000,  // menu highlight
    0xC0C0C0,  // menu bar
};

struct Table {
    std::mutex lock;
    std::array<COLORREF, kCount> colors = kClassic;
    std::array<HBRUSH, kCount> brushes{};
};

Table& TheTable()
{
    static Table table;
    return table;
}

bool InRange(int index) { return index >= 0 && index < kCount; }

} // namespace

DWORD GetSysColor(int index)
{
    if (!InRange(index)) {
        return 0;
    }
    Table& t = TheTable();
    std::lock_guard guard(t.lock);
    return t.colors[static_cast<std::size_t>(index)];
}

HBRUSH GetSysColorBrush(int index)
{
    if (!InRange(index)) {
        return nullptr;
    }
    Table& t = TheTable();
    std::lock_guard guard(t.lock);
    HBRUSH& brush = t.brushes[static_cast<std::size_t>(index)];
    if (!brush) {
        brush = static_cast<HBRUSH>(vx::AddStockObject(std::make_shared<vx::BrushObject>(
            LOGBRUSH{BS_SOLID, t.colors[static_cast<std::size_t>(index)], 0})));
    }
    return brush;
}

namespace {

void Assign(Table& t, int index, COLORREF color)
{
    const auto i = static_cast<std::size_t>(index);
    t.colors[i] = color & 0x00FFFFFF;
    if (t.brushes[i]) {
        if (const auto brush = vx::FindGdi<vx::BrushObject>(t.brushes[i])) {
            brush->logBrush.lbColor = t.colors[i];
        }
    }
}

} // namespace

BOOL vx::StoreSysColors(int count, const int* indexes, const COLORREF* colors)
{
    if (count < 0 || (count > 0 && (!indexes || !colors))) {
        return FALSE;
    }
    Table& t = TheTable();
    std::lock_guard guard(t.lock);
    for (int i = 0; i < count; ++i) {
        if (InRange(indexes[i])) {
            Assign(t, indexes[i], colors[i]);
        }
    }
    return TRUE;
}

void vx::ResetSysColors()
{
    Table& t = TheTable();
    std::lock_guard guard(t.lock);
    for (int i = 0; i < kCount; ++i) {
        Assign(t, i, kClassic[static_cast<std::size_t>(i)]);
    }
}
