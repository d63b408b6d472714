/*
 * Draws the module's pictures in code: a painter function gives the palette index of any pixel,
 * and the bytes are assembled from it in the layout Windows resources use. FourBitDib serves both
 * icons and the toolbox bitmap; IconImage calls it and appends the transparency mask. Bytes are
 * appended strictly in sequence, so the order of the calls is the format itself.
 */
#include "resources/images.h"

#include <cstdlib>
#include <functional>

namespace {

// VGA palette indexes.
constexpr BYTE kBlack = 0, kDarkBlue = 4, kDarkGrey = 8, kGrey = 7, kWhite = 15, kBlue = 12, kYellow = 11;

// Pixels are indexes into this table, so its order must agree with the constants above.
constexpr BYTE kPalette[16][3] = {  // R, G, B
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

using Painter = std::function<BYTE(int x, int y)>;  // top-down coordinates

// Low byte first, whatever the host's byte order: 0x1234 becomes 34 12.
void PutU16(std::vector<BYTE>& out, WORD value) {
    out.push_back(static_cast<BYTE>(value));
    out.push_back(static_cast<BYTE>(value >> 8));
}
void PutU32(std::vector<BYTE>& out, DWORD value) {
    PutU16(out, static_cast<WORD>(value));
    PutU16(out, static_cast<WORD>(value >> 16));
}

// BITMAPINFOHEADER, the palette and the 4-bit rows bottom-up; `heightField` doubles the height
// for an icon, whose AND mask follows.
std::vector<BYTE> FourBitDib(int width, int height, int heightField, const Painter& paint) {
    // Rows are padded to whole 32-bit words: 15 pixels need 60 bits and take 8 bytes, 32 pixels
    // take 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
    std::vector<BYTE> out;
    PutU32(out, 40);
    PutU32(out, static_cast<DWORD>(width));
    PutU32(out, static_cast<DWORD>(heightField));
    PutU16(out, 1);
    PutU16(out, 4);
    PutU32(out, 0);
    // Counts the colour rows only, hence `height` and not `heightField`: 16 * 32 = 512 for an
    // icon.
    PutU32(out, static_cast<DWORD>(rowBytes * height));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 16);
    PutU32(out, 0);
    for (const auto& colour : kPalette) out.insert(out.end(), {colour[2], colour[1], colour[0], 0});
    for (int y = height - 1; y >= 0; --y) {
        std::vector<BYTE> row(rowBytes, 0);
        // Two pixels share a byte, the left one in the high half: 7 then 8 gives 0x78. An index
        // above 15 at an odd x would spill into its left neighbour.
        for (int x = 0; x < width; ++x) row[x / 2] |= static_cast<BYTE>(paint(x, y) << (x % 2 ? 0 : 4));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// A 32 x 32 icon: its colour image and an AND mask that is opaque everywhere `opaque` says.
std::vector<BYTE> IconImage(const Painter& paint, const std::function<bool(int, int)>& opaque) {
    // Transparent pixels must be black, because the image is XORed onto the screen after the mask;
    // another colour would tint the background.
    std::vector<BYTE> out = FourBitDib(32, 32, 64, [&](int x, int y) { return opaque(x, y) ? paint(x, y) : kBlack; });
    for (int y = 31; y >= 0; --y) {
        // A set bit means transparent. The leftmost pixel is the top bit, so the word goes out
        // high byte first, unlike PutU32.
        DWORD bits = 0;
        for (int x = 0; x < 32; ++x)
            if (!opaque(x, y)) bits |= 0x80000000u >> x;
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<BYTE>(bits >> shift));
    }
    return out;
}

// A raised grey button face with a dark caption bar: the control itself.
BYTE ButtonPixel(int x, int y, int width, int height) {
    // The dark edges are tested first and so win the top-right and bottom-left corners from the
    // white one.
    if (x == width - 1 || y == height - 1) return kBlack;
    if (x == width - 2 || y == height - 2) return kDarkGrey;
    if (x == 0 || y == 0) return kWhite;
    const int barTop = height * 2 / 5;
    if (y >= barTop && y < barTop + height / 5 && x > width / 5 && x < width * 4 / 5) return kDarkBlue;
    return kGrey;
}

}  // namespace

std::vector<BYTE> ControlIconImage() {
    return IconImage([](int x, int y) { return ButtonPixel(x - 2, y - 6, 28, 20); },
                     [](int x, int y) { return x >= 2 && x < 30 && y >= 6 && y < 26; });
}

// A blue diamond with a yellow centre.
std::vector<BYTE> MakerIconImage() {
    // Counting steps along both axes makes the shape a diamond: 14 steps from the centre is still
    // opaque, 15 is not.
    const auto distance = [](int x, int y) { return std::abs(x - 16) + std::abs(y - 16); };
    return IconImage([&](int x, int y) { return distance(x, y) < 6 ? kYellow : kBlue; },
                     [&](int x, int y) { return distance(x, y) < 15; });
}

std::vector<BYTE> IconGroup(WORD imageId, std::size_t imageBytes) {
    std::vector<BYTE> out;
    PutU16(out, 0);
    PutU16(out, 1);  // icons
    PutU16(out, 1);  // one image
    out.insert(out.end(), {32, 32, 16, 0});
    PutU16(out, 1);  // planes
    PutU16(out, 4);  // bits per pixel
    PutU32(out, static_cast<DWORD>(imageBytes));
    // A resource directory ends its entry with the image's id, where an icon file has an offset.
    PutU16(out, imageId);
    return out;
}

std::vector<BYTE> ToolboxBitmap() {
    return FourBitDib(15, 16, 16, [](int x, int y) { return y < 2 || y > 13 ? kGrey : ButtonPixel(x, y - 2, 15, 12); });
}
