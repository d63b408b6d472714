// The captions of the record actions, indexed by DataMethod 1 to 8.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 8> kDefaultCaptions = {
    "&Add New", "&Delete", "&Update", "&Bookmark", "&First", "&Last", "&Next", "&Previous",
};
