#include "gdi/text/font_realizer.h"

#include "gdi/text/font_files.h"
#include "gdi/text/freetype_font.h"

#include FT_WINFONTS_H

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace vx {

namespace {

struct CacheKey {
    std::string path;
    long faceIndex;
    LONG size;  // lfHeight for outline faces; the strike's face index is already in faceIndex
    LONG weight;
    bool bold, italic, underline, strikeout;
    auto tie() const { return std::tie(path, faceIndex, size, weight, bold, italic, underline, strikeout); }
    bool operator<(const CacheKey& o) const { return tie() < o.tie(); }
};

struct FontCache {
    std::mutex mutex;
    std::map<CacheKey, FontRef> fonts;
};

FontCache& Cache()
{
    static FontCache cache;
    return cache;
}

std::string FaceNameOf(const LOGFONTA& lf)
{
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

// The strike of Wine's raster MS Sans Serif that answers lfHeight exactly, if any: a negative
// height names the character height (cell less internal leading), a positive one the cell.
std::optional<long> MatchingStrike(const std::string& path, LONG lfHeight)
{
    auto first = FreeTypeFace::Open(path, 0);
    if (!first) {
        return std::nullopt;
    }
    const long count = first->get()->num_faces;
    for (long index = 0; index < count; ++index) {
        auto face = index == 0 ? std::move(first) : FreeTypeFace::Open(path, index);
        FT_WinFNT_HeaderRec header{};
        if (!face || FT_Get_WinFNT_Header(face->get(), &header) != 0) {
            continue;
        }
        const LONG cell = header.pixel_height;
        const LONG character = cell - header.internal_leading;
        if ((lfHeight < 0 && -lfHeight == character) || (lfHeight > 0 && lfHeight == cell) ||
            (lfHeight == 0 && index == 0)) {
            return index;
        }
    }
    return std::nullopt;
}

struct Choice {
    FontFile file;
    bool raster = false;
};

Choice ChooseFile(const LOGFONTA& lf, bool bold, bool italic)
{
    const std::string face = FaceNameOf(lf);
    if (SameFaceName(face, kMsSansSerif)) {
        const std::string raster = std::string(kWineFontDir) + std::string(kMsSansSerifRaster);
        // The raster face has no slanted form; an italic request takes the outline face.
        if (!italic) {
            if (auto strike = MatchingStrike(raster, lf.lfHeight)) {
                return {{raster, *strike, std::string(kMsSansSerif), false, false}, true};
            }
        }
        const std::string outline = std::string(kWineFontDir) + std::string(kMsSansSerifOutline);
        if (FreeTypeFace::Open(outline, 0)) {
            return {{outline, 0, std::string(kMsSansSerif), false, false}, false};
        }
    }
    if (auto file = MatchFontFile(face, bold, italic)) {
        return {*file, false};
    }
    if (auto file = MatchFontFile(kFallbackFamily, bold, italic)) {
        return {*file, false};
    }
    return {{std::string(kWineFontDir) + std::string(kMsSansSerifOutline), 0, std::string(kMsSansSerif)}, false};
}

// Last resort when no font file opens at all: measures like an 8-point sans face, draws nothing
// but decorations.
FontRef EmptyFont(const LOGFONTA& lf)
{
    TEXTMETRICA tm{};
    tm.tmHeight = 13;
    tm.tmAscent = 11;
    tm.tmDescent = 2;
    tm.tmInternalLeading = 2;
    tm.tmAveCharWidth = 5;
    tm.tmMaxCharWidth = 11;
    tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    tm.tmPitchAndFamily = FF_SWISS | TMPF_FIXED_PITCH;
    std::array<LONG, 256> advances{};
    advances.fill(5);
    return MakeMetricsFont(tm, advances, FaceNameOf(lf));
}

}  // namespace

FontRef RealizeFont(const LOGFONTA& lf)
{
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    const bool italic = lf.lfItalic != 0;
    Choice choice = ChooseFile(lf, bold, italic);

    FontStyle style;
    style.weight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    style.bold = bold && !choice.file.isBold;
    style.italic = italic && !choice.file.isItalic;
    style.underline = lf.lfUnderline != 0;
    style.strikeout = lf.lfStrikeOut != 0;

    const CacheKey key{choice.file.path, choice.file.faceIndex, choice.raster ? 0 : lf.lfHeight, style.weight,
                       style.bold, style.italic, style.underline, style.strikeout};
    FontCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) {
        return it->second;
    }
    auto face = FreeTypeFace::Open(choice.file.path, choice.file.faceIndex);
    if (!face) {
        return EmptyFont(lf);
    }
    FontRef font = choice.raster || IsRasterFace(*face)
                       ? MakeRasterFont(std::move(face), style, choice.file.family)
                       : MakeOutlineFont(std::move(face), lf.lfHeight, style, choice.file.family);
    cache.fonts.emplace(key, font);
    return font;
}

std::size_t RealizedFontCount()
{
    FontCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    return cache.fonts.size();
}

}  // namespace vx
