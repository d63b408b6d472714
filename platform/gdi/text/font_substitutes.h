// The platform's font substitutes: the faces forms and the system name, each tied to the files
// of one Debian package, so that a face looks the same on every machine whatever else is
// installed. Faces outside the table are left to fontconfig.
#pragma once

#include "gdi/text/font_files.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vx {

struct FontSubstitute {
    std::string_view face;     // as a LOGFONT names it (compared without case)
    std::string_view family;   // the face name the realised font reports
    std::string_view package;  // the Debian package that installs the files
    std::string_view directory;
    // Regular, bold, italic, bold italic; an empty name takes the upright file of the same weight
    // (or the regular one) and the style is synthesised.
    std::array<std::string_view, 4> files;
    bool raster = false;  // a file of raster strikes, chosen among by size
};

// The table every realised font goes through.
[[nodiscard]] std::span<const FontSubstitute> FontSubstitutes();

// The row for `face` in `table`; null when the face is not in it.
[[nodiscard]] const FontSubstitute* FindSubstitute(std::span<const FontSubstitute> table, std::string_view face);

// The file the row gives for the style, when its package has put it there.
[[nodiscard]] std::optional<FontFile> SubstituteFile(const FontSubstitute& row, bool bold, bool italic);

// What a user is told when the row's files are missing.
[[nodiscard]] std::string MissingPackageMessage(const FontSubstitute& row);

}  // namespace vx
