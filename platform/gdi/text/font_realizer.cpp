#include "gdi/text/font_realizer.h"

#include "gdi/text/font_files.h"
#include "gdi/text/freetype_font.h"

#include FT_WINFONTS_H

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace vx {

namespace {

struct CacheKey {
    std::string path;
    long faceIndex;
    LONG size;  // lfHeight for outline faces, the magnification for a raster strike
    LONG weight;
    bool bold, italic, underline, strikeout;
    auto tie() const { return std::tie(path, faceIndex, size, weight, bold, italic, underline, strikeout); }
    bool operator<(const CacheKey& o) const { return tie() < o.tie(); }
};

// What a caller asked for: finding the file (fontconfig, raster strikes) costs far more than
// drawing with the font, so each distinct request is resolved once.
struct RequestKey {
    std::string face;  // lower-case
    LONG height;
    LONG weight;
    BYTE italic, underline, strikeout;
    auto tie() const { return std::tie(face, height, weight, italic, underline, strikeout); }
    bool operator<(const RequestKey& o) const { return tie() < o.tie(); }
};

struct FontCache {
    std::mutex mutex;
    std::map<CacheKey, FontRef> fonts;
    std::map<RequestKey, FontRef> requests;
};

RequestKey RequestOf(const LOGFONTA& lf)
{
    std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    for (char& c : face) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return RequestKey{face, lf.lfHeight, lf.lfWeight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut};
}

FontCache& Cache()
{
    static FontCache cache;
    return cache;
}

std::string FaceNameOf(const LOGFONTA& lf)
{
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

// Which strike of a raster face answers lfHeight, and by how much it is magnified: as the classic
// system does, the largest strike not above the asked size (a negative height names the character
// height, the cell less internal leading; a positive one the cell), the smallest one below them
// all, magnified by the whole multiple of it that the asked size reaches.
struct Strike {
    long faceIndex = 0;
    LONG scale = 1;
};

std::optional<Strike> ChooseStrike(const std::string& path, LONG lfHeight)
{
    auto first = FreeTypeFace::Open(path, 0);
    if (!first) {
        return std::nullopt;
    }
    const LONG wanted = lfHeight < 0 ? -lfHeight : lfHeight;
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
            best = Strike{index, std::max<LONG>(1, wanted / size)};
        }
    }
    if (!best && smallestSize > 0) {
        best = smallest;
    }
    return best;
}

struct Choice {
    FontFile file;
    bool raster = false;
    LONG scale = 1;
};

std::optional<Choice> ChooseFile(const LOGFONTA& lf, bool bold, bool italic)
{
    const std::string face = FaceNameOf(lf);
    if (SameFaceName(face, kMsSansSerif)) {
        const std::string raster = std::string(kWineFontDir) + std::string(kMsSansSerifRaster);
        if (auto strike = ChooseStrike(raster, lf.lfHeight)) {
            return Choice{{raster, strike->faceIndex, std::string(kMsSansSerif), false, false}, true, strike->scale};
        }
    }
    if (auto file = MatchFontFile(face, bold, italic)) {
        return Choice{*file};
    }
    if (auto file = MatchFontFile(kFallbackFamily, bold, italic)) {
        return Choice{*file};
    }
    return std::nullopt;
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

FontRef RealizeUncached(const LOGFONTA& lf);

}  // namespace

FontRef RealizeFont(const LOGFONTA& lf)
{
    const RequestKey request = RequestOf(lf);
    {
        FontCache& cache = Cache();
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.requests.find(request); it != cache.requests.end()) {
            return it->second;
        }
    }
    FontRef font = RealizeUncached(lf);
    FontCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.requests.emplace(request, font);
    return font;
}

namespace {

FontRef RealizeUncached(const LOGFONTA& lf)
{
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    const bool italic = lf.lfItalic != 0;
    const std::optional<Choice> chosen = ChooseFile(lf, bold, italic);
    if (!chosen) {
        return EmptyFont(lf);
    }
    const Choice& choice = *chosen;

    FontStyle style;
    style.weight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    style.bold = bold && !choice.file.isBold;
    style.italic = italic && !choice.file.isItalic;
    style.underline = lf.lfUnderline != 0;
    style.strikeout = lf.lfStrikeOut != 0;

    const CacheKey key{choice.file.path, choice.file.faceIndex, choice.raster ? choice.scale : lf.lfHeight, style.weight,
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
                       ? MakeRasterFont(std::move(face), choice.scale, style, choice.file.family)
                       : MakeOutlineFont(std::move(face), lf.lfHeight, style, choice.file.family);
    cache.fonts.emplace(key, font);
    return font;
}

}  // namespace

std::size_t RealizedFontCount()
{
    FontCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    return cache.fonts.size();
}

}  // namespace vx
