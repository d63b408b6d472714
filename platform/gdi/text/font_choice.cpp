#include "gdi/text/font_choice.h"

#include "gdi/text/freetype_face.h"
#include "gdi/text/text_limits.h"

#include FT_WINFONTS_H

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vx {

namespace {

struct Strike {
    long faceIndex = 0;
    LONG scale = 1;
};

// How many times a strike of `cell` pixels is magnified to reach `multiple` times its size: no
// more than keeps the cell within the size limit.
LONG Magnification(std::int64_t multiple, LONG cell)
{
    return static_cast<LONG>(std::clamp<std::int64_t>(multiple, 1, std::max<LONG>(1, kMaxFontPixels / cell)));
}

// Which strike of a raster face answers lfHeight, and by how much it is magnified: as the classic
// system does, the largest strike not above the asked size (a negative height names the character
// height, the cell less internal leading; a positive one the cell), the smallest one below them
// all, magnified by the whole multiple of it that the asked size reaches.
std::optional<Strike> ChooseStrike(const std::string& path, LONG lfHeight)
{
    auto first = FreeTypeFace::Open(path, 0);
    if (!first) {
        return std::nullopt;
    }
    const std::int64_t wanted = lfHeight < 0 ? -std::int64_t{lfHeight} : lfHeight;
    const long count = first->get()->num_faces;
    std::optional<Strike> best;
    LONG bestSize = 0;
    LONG smallestSize = 0;
    Strike smallest;
    for (long index = 0; index < count; ++index) {
        auto face = index == 0 ? std::move(first) : FreeTypeFace::Open(path, index);
        FT_WinFNT_HeaderRec header{};
        if (!face || FT_Get_WinFNT_Header(face->get(), &header) != 0) {
            continue;
        }
        const LONG size = lfHeight < 0 ? header.pixel_height - header.internal_leading : header.pixel_height;
        if (size <= 0) {
            continue;
        }
        if (lfHeight == 0) {
            return Strike{index, 1};
        }
        if (smallestSize == 0 || size < smallestSize) {
            smallestSize = size;
            smallest = {index, 1};
        }
        if (size <= wanted && size > bestSize) {
            bestSize = size;
            best = Strike{index, Magnification(wanted / size, header.pixel_height)};
        }
    }
    if (!best && smallestSize > 0) {
        best = smallest;
    }
    return best;
}

std::optional<FontChoice> ChooseSubstitute(const FontSubstitute& row, LONG lfHeight, bool bold, bool italic)
{
    auto file = SubstituteFile(row, bold, italic);
    if (!file) {
        return std::nullopt;
    }
    if (!row.raster) {
        return FontChoice{std::move(*file)};
    }
    const auto strike = ChooseStrike(file->path, lfHeight);
    if (!strike) {
        return std::nullopt;
    }
    file->faceIndex = strike->faceIndex;
    return FontChoice{std::move(*file), true, strike->scale};
}

}  // namespace

FontChoiceResult ChooseFontFile(const LOGFONTA& lf, std::span<const FontSubstitute> table)
{
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    const bool italic = lf.lfItalic != 0;
    const std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    FontChoiceResult result;
    if (const FontSubstitute* row = FindSubstitute(table, face)) {
        result.choice = ChooseSubstitute(*row, lf.lfHeight, bold, italic);
        if (result.choice) {
            return result;
        }
        result.missing = MissingPackageMessage(*row);
    }
    if (auto file = MatchFontFile(face, bold, italic)) {
        result.choice = FontChoice{std::move(*file)};
    } else if (auto fallback = MatchFontFile(kFallbackFamily, bold, italic)) {
        result.choice = FontChoice{std::move(*fallback)};
    }
    return result;
}

}  // namespace vx
