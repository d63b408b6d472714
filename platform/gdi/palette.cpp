/*
 * Creates, selects and reads logical palettes, and builds the fixed system and default colour
 * lists. Both lists come from the same two static tables, written as 0xRRGGBB and converted by
 * Entry. The two query functions share CopyEntries, which does the range checks. Selecting a
 * palette only stores a counted reference in the DC.
 */
#include "gdi/palette.h"

#include "gdi/device_context.h"
#include "gdi/stock_objects.h"

#include <algorithm>

namespace vx {

namespace {

PALETTEENTRY Entry(std::uint32_t rgb)
{
    return {static_cast<BYTE>((rgb >> 16) & 0xFF), static_cast<BYTE>((rgb >> 8) & 0xFF), static_cast<BYTE>(rgb & 0xFF), 0};
}

constexpr std::uint32_t kLowStatics[10] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                           0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
constexpr std::uint32_t kHighStatics[10] = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00,
                                            0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

} // namespace

// Built once and shared by reference. The order fixes the indices: 10 low statics, 216 cube
// colours, 20 greys and 10 high statics make 256. DefaultColorTable copies this order for 8-bit
// images, so moving a block would recolour them.
const std::vector<PALETTEENTRY>& SystemPaletteEntries()
{
    static const std::vector<PALETTEENTRY> entries = [] {
        std::vector<PALETTEENTRY> e;
        for (const auto rgb : kLowStatics) {
            e.push_back(Entry(rgb));
        }
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b) {
                    // Six levels in steps of 51 span 0 to 255. A cube colour sits at 10 + 36r + 6g
                    // + b, so pure red (5, 0, 0) is entry 190.
                    e.push_back(Entry(static_cast<std::uint32_t>((r * 51) << 16 | (g * 51) << 8 | b * 51)));
                }
            }
        }
        // Dividing by 21 leaves out both ends, as black and white are already statics: the ramp
        // runs from 12 to 242.
        for (int i = 1; i <= 20; ++i) {
            const std::uint32_t v = static_cast<std::uint32_t>(i * 255 / 21);
            e.push_back(Entry(v << 16 | v << 8 | v));
        }
        for (const auto rgb : kHighStatics) {
            e.push_back(Entry(rgb));
        }
        return e;
    }();
    return entries;
}

std::vector<PALETTEENTRY> DefaultPaletteEntries()
{
    std::vector<PALETTEENTRY> e;
    for (const auto rgb : kLowStatics) {
        e.push_back(Entry(rgb));
    }
    for (const auto rgb : kHighStatics) {
        e.push_back(Entry(rgb));
    }
    return e;
}

} // namespace vx

HPALETTE CreatePalette(const LOGPALETTE* logPalette)
{
    if (!logPalette || logPalette->palVersion != 0x300 || logPalette->palNumEntries == 0) {
        return nullptr;
    }
    // palPalEntry is the start of a variable-length array that follows the structure. The entries
    // are copied, so the caller may free its LOGPALETTE afterwards.
    const PALETTEENTRY* first = logPalette->palPalEntry;
    std::vector<PALETTEENTRY> entries(first, first + logPalette->palNumEntries);
    return vx::AddGdi<HPALETTE>(std::make_shared<vx::PaletteObject>(std::move(entries)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL /*forceBackground*/)
{
    const auto target = vx::FindDc(dc);
    auto object = vx::FindGdi<vx::PaletteObject>(palette);
    if (!target || !object) {
        return nullptr;
    }
    // Read before the assignment below overwrites it.
    auto previous = static_cast<HPALETTE>(target->attr.palette.Handle());
    target->attr.palette = vx::Selected<vx::PaletteObject>(palette, std::move(object));
    return previous;
}

// An unknown DC gives the largest UINT, which a caller can tell apart from 0 changed entries.
UINT RealizePalette(HDC dc)
{
    // A true-colour display shows every colour as it is: no system palette entry changes.
    return vx::FindDc(dc) ? 0 : static_cast<UINT>(-1);
}

namespace {

UINT CopyEntries(const std::vector<PALETTEENTRY>& from, UINT start, UINT count, PALETTEENTRY* entries)
{
    if (!entries) {
        return static_cast<UINT>(from.size());
    }
    // Must come before the subtraction below, which would wrap for a start past the end. With 256
    // entries, start 250 and count 10 copy 6.
    if (start >= from.size()) {
        return 0;
    }
    const UINT n = std::min<UINT>(count, static_cast<UINT>(from.size()) - start);
    std::copy_n(from.begin() + start, n, entries);
    return n;
}

} // namespace

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    const auto object = vx::FindGdi<vx::PaletteObject>(palette);
    return object ? CopyEntries(object->entries, start, count, entries) : 0;
}

UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries)
{
    return vx::FindDc(dc) ? CopyEntries(vx::SystemPaletteEntries(), start, count, entries) : 0;
}
