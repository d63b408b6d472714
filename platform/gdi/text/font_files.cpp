/*
 * Turns a family name and style into a font file by asking fontconfig for its closest match. The
 * request is built as a pattern, completed by the configuration's rules and defaults, then
 * matched. What comes back is read from the match, since its family and style can differ from
 * those asked for.
 */
#include "gdi/text/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace vx {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

// The four-iterator form also compares lengths, so a name that is only a prefix of the other is
// unequal. Bytes go through unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool SameFaceName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic)
{
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) {
        return std::nullopt;
    }
    const std::string name = family.empty() ? std::string("sans-serif") : std::string(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) {
        return std::nullopt;
    }
    // The strings read here belong to the match pattern, so they are copied into the result before
    // it is destroyed.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) {
        return std::nullopt;
    }
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) {
        found.faceIndex = index;
    }
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch && matchedFamily) {
        found.family = reinterpret_cast<const char*>(matchedFamily);
    }
    // Regular and roman stand when the match carries no such property.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
    // Demibold and heavier count as bold, and oblique counts as italic.
    found.isBold = weight >= FC_WEIGHT_DEMIBOLD;
    found.isItalic = slant != FC_SLANT_ROMAN;
    return found;
}

}  // namespace vx
