// Finding the font file for a face name outside the platform's substitutes: fontconfig's answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

struct FontFile {
    std::string path;
    long faceIndex = 0;
    std::string family;   // the face name the realised font reports
    bool isBold = false;  // the file's own style, so that only what it lacks is synthesised
    bool isItalic = false;
};

inline constexpr std::string_view kFallbackFamily = "DejaVu Sans";

// fontconfig's best scalable match for the family in the given style; nothing when fontconfig
// has no font at all.
[[nodiscard]] std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic);

[[nodiscard]] bool SameFaceName(std::string_view a, std::string_view b);

}  // namespace vx
