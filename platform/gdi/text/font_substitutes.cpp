#include "gdi/text/font_substitutes.h"

#include <algorithm>
#include <filesystem>

namespace vx {

namespace {

constexpr std::string_view kLiberation = "/usr/share/fonts/truetype/liberation/";

// The Liberation faces keep the widths of the faces they stand for, so captions lay out as they
// were designed; MS Sans Serif is Wine's raster drawing of it; System is what fontconfig gave
// before there was a table.
constexpr FontSubstitute kTable[] = {
    {"MS Sans Serif", "MS Sans Serif", "fonts-wine", "/usr/share/wine/fonts/", {"sserife.fon"}, true},
    {"Arial", "Liberation Sans", "fonts-liberation", kLiberation,
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Times New Roman", "Liberation Serif", "fonts-liberation", kLiberation,
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"Courier New", "Liberation Mono", "fonts-liberation", kLiberation,
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
    {"System", "DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/",
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}},
};

constexpr std::size_t kBoldBit = 1;
constexpr std::size_t kItalicBit = 2;

}  // namespace

std::span<const FontSubstitute> FontSubstitutes()
{
    return kTable;
}

const FontSubstitute* FindSubstitute(std::span<const FontSubstitute> table, std::string_view face)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [face](const FontSubstitute& row) { return SameFaceName(row.face, face); });
    return it == table.end() ? nullptr : &*it;
}

std::optional<FontFile> SubstituteFile(const FontSubstitute& row, bool bold, bool italic)
{
    const std::size_t wanted = (bold ? kBoldBit : 0) | (italic ? kItalicBit : 0);
    // The style itself, else the same weight upright, else the regular file.
    for (const std::size_t style : {wanted, wanted & kBoldBit, std::size_t{0}}) {
        if (row.files[style].empty()) {
            continue;
        }
        std::string path = std::string(row.directory) + std::string(row.files[style]);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            return std::nullopt;
        }
        return FontFile{std::move(path), 0, std::string(row.family), (style & kBoldBit) != 0,
                        (style & kItalicBit) != 0};
    }
    return std::nullopt;
}

std::string MissingPackageMessage(const FontSubstitute& row)
{
    return "font \"" + std::string(row.face) + "\" needs the Debian package " + std::string(row.package);
}

}  // namespace vx
