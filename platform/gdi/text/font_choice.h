// Which file, and for a raster file which strike at which magnification, answers a logical font.
#pragma once

#include "gdi/logfont.h"
#include "gdi/text/font_files.h"
#include "gdi/text/font_substitutes.h"

#include <optional>
#include <span>
#include <string>

namespace vx {

struct FontChoice {
    FontFile file;
    bool raster = false;  // file.faceIndex is a strike of a raster file, magnified `scale` times
    LONG scale = 1;
};

struct FontChoiceResult {
    std::optional<FontChoice> choice;  // nothing when no font file is found at all
    std::string missing;               // for a table face whose files are missing: what to tell the user
};

// A face in `table` takes the row's file; when the row's package is missing, or the face is not
// in the table, fontconfig's answer for the face, else the fallback family.
[[nodiscard]] FontChoiceResult ChooseFontFile(const LOGFONTA& lf, std::span<const FontSubstitute> table);

}  // namespace vx
