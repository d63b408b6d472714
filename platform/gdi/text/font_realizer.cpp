#include "gdi/text/font_realizer.h"

#include "gdi/text/font_choice.h"
#include "gdi/text/freetype_font.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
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

// A table face whose package is missing is named once, on standard error: the font falls back to
// fontconfig's answer, and the user learns what to install to see the face as designed.
void ReportMissingFont(const std::string& message)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(message).second) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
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
    const FontChoiceResult chosen = ChooseFontFile(lf, FontSubstitutes());
    if (!chosen.missing.empty()) {
        ReportMissingFont(chosen.missing);
    }
    if (!chosen.choice) {
        return EmptyFont(lf);
    }
    const FontChoice& choice = *chosen.choice;
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    const bool italic = lf.lfItalic != 0;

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
