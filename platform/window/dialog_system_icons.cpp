/*
 * Computes the standard icons pixel by pixel from simple geometry and small character glyphs.
 * CreateSystemIcon turns the resource id into a Kind, asks PixelOf for a colour at each position,
 * and opens the transparency mask where one comes back. PixelOf tests from the outside in: first
 * the outline of the disc or triangle, then its border, then the glyph or cross over the fill.
 */
#include "window/dialog_system_icons.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>

#include "gdi/image/icon_handle.h"

namespace vx {
namespace {

constexpr LONG kSize = 32;
// Distances are taken from pixel centres, so this is the middle of pixel 15. A disc of radius 15
// then covers pixels 0 to 30, and row and column 31 stay empty.
constexpr double kCentre = 15.5;

// Glyphs drawn over the discs and the triangle, '#' where the ink is.
constexpr const char* kQuestionMark[] = {
    "  ######  ", " ######## ", "###    ###", "###    ###", "       ###", "      ### ",
    "     ###  ", "    ###   ", "    ###   ", "    ###   ", "          ", "    ###   ",
    "    ###   ", "    ###   ",
};
constexpr const char* kLetterI[] = {
    "###", "###", "###", "   ", "   ", "###", "###", "###", "###", "###", "###", "###", "###", "###",
};
constexpr const char* kExclamationMark[] = {
    "###", "###", "###", "###", "###", "###", "###", "###", " # ", "   ", "###", "###",
};

// The first row's length is taken as the width of the whole glyph, so all rows must be equally
// long. A glyph 3 wide starts at (32 - 3) / 2 = 14 and fills columns 14 to 16, centred on pixel
// 15.
template <std::size_t Rows>
bool GlyphAt(const char* const (&glyph)[Rows], LONG top, LONG x, LONG y) {
    const LONG width = static_cast<LONG>(std::strlen(glyph[0]));
    const LONG left = (kSize - width) / 2;
    if (y < top || y >= top + static_cast<LONG>(Rows) || x < left || x >= left + width) return false;
    return glyph[y - top][x - left] == '#';
}

double FromCentre(LONG x, LONG y) { return std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre); }

// How far inside the triangle (apex at the top, base at the bottom) a pixel lies, in pixels
// across its nearest edge; negative outside.
double InsideTriangle(LONG x, LONG y) {
    constexpr double top = 2, bottom = 29.5, halfBase = 15;
    const double px = x + 0.5, py = y + 0.5;
    const double slope = halfBase / (bottom - top);
    // The horizontal gap to the slanted edge, divided by the hypotenuse, becomes the perpendicular
    // distance. For pixel (15, 15) the gap is 13.5 * 15 / 27.5 = 7.36 and the distance about 6.5;
    // the base is 14 away, so the side decides.
    const double side = ((py - top) * slope - std::abs(px - kCentre)) / std::hypot(1.0, slope);
    return std::min(side, bottom - py);
}

struct Ink {
    BYTE r, g, b;
};
constexpr Ink kBlack{0, 0, 0};
constexpr Ink kWhite{0xFF, 0xFF, 0xFF};
constexpr Ink kRed{0xFF, 0, 0};
constexpr Ink kDarkRed{0x80, 0, 0};
constexpr Ink kBlue{0, 0, 0xFF};
constexpr Ink kYellow{0xFF, 0xFF, 0};
constexpr Ink kGrey{0x80, 0x80, 0x80};

enum class Kind { hand, question, exclamation, asterisk };

// The icon's pixel, or nothing where it is transparent.
std::optional<Ink> PixelOf(Kind kind, LONG x, LONG y) {
    if (kind == Kind::exclamation) {
        const double inside = InsideTriangle(x, y);
        if (inside < 0) return std::nullopt;
        // Being a true distance, this gives the black outline the same thickness along all three
        // edges.
        if (inside < 1.2) return kBlack;
        return GlyphAt(kExclamationMark, 11, x, y) ? kBlack : kYellow;
    }
    const double distance = FromCentre(x, y);
    if (distance > 15) return std::nullopt;
    if (kind == Kind::hand) {
        if (distance > 14) return kDarkRed;
        const double along = (x + 0.5 - kCentre), across = (y + 0.5 - kCentre);
        // Both offsets are whole numbers, so the cross lies within -7 to 7 each way, and each
        // diagonal arm is 5 pixels wide in a row (differences of -2 to 2).
        const bool cross = std::abs(along) < 7.5 && std::abs(across) < 7.5 &&
                           (std::abs(along - across) < 2.2 || std::abs(along + across) < 2.2);
        return cross ? kWhite : kRed;
    }
    if (distance > 14) return kGrey;
    const bool ink = kind == Kind::question ? GlyphAt(kQuestionMark, 9, x, y) : GlyphAt(kLetterI, 9, x, y);
    return ink ? kBlue : kWhite;
}

std::optional<Kind> KindOf(LPCSTR name) {
    // A textual name is a real pointer and has no standard icon; past this test the value is a
    // plain id that can be compared as a number.
    if (!IS_INTRESOURCE(name)) return std::nullopt;
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    if (id == reinterpret_cast<std::uintptr_t>(IDI_HAND)) return Kind::hand;
    if (id == reinterpret_cast<std::uintptr_t>(IDI_QUESTION)) return Kind::question;
    if (id == reinterpret_cast<std::uintptr_t>(IDI_EXCLAMATION)) return Kind::exclamation;
    // The application icon has no picture of its own and shares the "i" disc.
    if (id == reinterpret_cast<std::uintptr_t>(IDI_ASTERISK) || id == reinterpret_cast<std::uintptr_t>(IDI_APPLICATION))
        return Kind::asterisk;
    return std::nullopt;
}

}  // namespace

HICON CreateSystemIcon(LPCSTR name) {
    const auto kind = KindOf(name);
    if (!kind) return nullptr;
    IconImage icon;
    icon.image = PixelImage(kSize, kSize);
    // 1 marks a transparent pixel. All start that way, and the loop clears those that PixelOf
    // colours, so skipped pixels need no further work.
    icon.mask.assign(static_cast<std::size_t>(kSize) * kSize, 1);
    icon.bitCount = 32;
    for (LONG y = 0; y < kSize; ++y) {
        for (LONG x = 0; x < kSize; ++x) {
            const auto ink = PixelOf(*kind, x, y);
            if (!ink) continue;
            icon.image.Set(x, y, ink->r, ink->g, ink->b);
            icon.mask[static_cast<std::size_t>(y) * kSize + x] = 0;
        }
    }
    return CreateIconFromImage(icon);
}

}  // namespace vx
