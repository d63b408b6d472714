// The last few layouts of one font: a caption is measured for the control's layout and then
// painted again and again in the same rectangle, and each time it would be broken into lines,
// placed and underlined anew. Kept by the font it was laid out with, under the font's rule that
// one thread draws with it.
#pragma once

#include "gdi/text/layout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

class LayoutCache {
public:
    // The layout LayoutText gives; the reference holds until the next call.
    [[nodiscard]] const TextLayout& Get(const Font& font, std::string_view text, const RECT& rect, UINT flags,
                                        int tabChars);

private:
    struct Entry {
        bool used = false;
        std::string text;
        RECT rect{};
        UINT flags = 0;
        int tabChars = 0;
        TextLayout layout;
    };
    // Enough for a chiseled caption's two passes, a measure and a metafile paint in between.
    static constexpr std::size_t kEntries = 4;

    std::array<Entry, kEntries> entries_;
    std::size_t next_ = 0;
};

} // namespace vx
