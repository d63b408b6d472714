#include "typelib/binary_file_view.h"

#include <algorithm>

namespace vx::typelib::binary {

FileView::FileView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    for (int w = 0; w < kHeaderWords; ++w) header_[w] = U32(static_cast<std::size_t>(w) * 4);
    std::size_t at = kHeaderWords * 4;
    if (header_[kHeaderSystemFlags] & kHasHelpStringDll) at += 4;
    typeCount_ = header_[kHeaderTypeCount];
    if (typeCount_ > kMaxMembers) Fail();
    typeOffsets_ = at;
    at += std::size_t{typeCount_} * 4;
    for (int s = 0; s < kSegmentCount; ++s, at += kDirectoryEntrySize) {
        std::int32_t offset = I32(at);
        std::uint32_t length = U32(at + 4);
        if (offset == kNone) continue;
        if (offset < 0 || !Has(static_cast<std::size_t>(offset), length)) {
            Fail();
            continue;
        }
        segments_[s] = {static_cast<std::size_t>(offset), length};
        reach_ = std::max(reach_, static_cast<std::size_t>(offset) + length);
    }
    if (Has(0, at)) reach_ = std::max(reach_, at);
    else Fail();
}

std::uint32_t FileView::Little(std::size_t at, std::size_t size) {
    if (!Has(at, size)) {
        Fail();
        return 0;
    }
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < size; ++i) v |= static_cast<std::uint32_t>(bytes_[at + i]) << (8 * i);
    reach_ = std::max(reach_, at + size);
    return v;
}

std::uint32_t FileView::TypeOffset(std::uint32_t index) { return U32(typeOffsets_ + std::size_t{index} * 4); }

std::size_t FileView::InSegment(Segment segment, std::int64_t offset, std::size_t size) {
    const Extent& extent = segments_[segment];
    if (failed_ || offset < 0 || static_cast<std::uint64_t>(offset) + size > extent.length) {
        Fail();
        return 0;
    }
    return extent.offset + static_cast<std::size_t>(offset);
}

std::string FileView::Text(std::size_t at, std::size_t length) {
    if (!Has(at, length)) {
        Fail();
        return {};
    }
    reach_ = std::max(reach_, at + length);
    return std::string(reinterpret_cast<const char*>(bytes_.data() + at), length);
}

// Lengths are 16 bits for strings and 8 for names, so no text can claim more than its
// segment holds without the bounds check below refusing it.
std::string FileView::String(std::int32_t offset) {
    if (offset == kNone) return {};
    std::uint16_t length = U16(InSegment(kStrings, offset, 2));
    return Text(InSegment(kStrings, std::int64_t{offset} + 2, length), length);
}

std::string FileView::Name(std::int32_t offset) {
    if (offset == kNone) return {};
    std::size_t at = InSegment(kNames, offset, kNameHeaderSize);
    std::uint8_t length = U8(at + 8);
    return Text(InSegment(kNames, std::int64_t{offset} + kNameHeaderSize, length), length);
}

GUID FileView::Guid(std::int32_t offset) {
    if (offset == kNone) return GUID{};
    std::size_t at = InSegment(kGuids, offset, 16);
    GUID g{};
    g.Data1 = U32(at);
    g.Data2 = U16(at + 4);
    g.Data3 = U16(at + 6);
    for (int i = 0; i < 8; ++i) g.Data4[i] = U8(at + 8 + static_cast<std::size_t>(i));
    return g;
}

}  // namespace vx::typelib::binary
