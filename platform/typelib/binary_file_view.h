// Bounded reads of a binary type library file: its header, its segment directory, and fields
// inside a segment. The first read outside the file or outside its segment marks the view
// failed, and every later read then yields zeros and empty values, so parsing code checks
// once at the end. The view also notes how far the file's parts reach, so that bytes past the
// last one are noticed as damage.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "typelib/binary_format.h"

namespace vx::typelib::binary {

class FileView {
public:
    // Reads the header and the directory; Failed() tells whether they were whole.
    explicit FileView(std::span<const std::uint8_t> bytes);

    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }
    // True when nothing follows the furthest part read so far.
    bool EndsAtLastPart() const { return !failed_ && reach_ == bytes_.size(); }

    std::uint32_t Header(HeaderWord word) const { return header_[word]; }
    std::uint32_t TypeCount() const { return typeCount_; }
    std::uint32_t TypeOffset(std::uint32_t index);

    // Fields in the file as a whole; `at` + size must lie inside it.
    std::uint8_t U8(std::size_t at) { return static_cast<std::uint8_t>(Little(at, 1)); }
    std::uint16_t U16(std::size_t at) { return static_cast<std::uint16_t>(Little(at, 2)); }
    std::uint32_t U32(std::size_t at) { return Little(at, 4); }
    std::int32_t I32(std::size_t at) { return static_cast<std::int32_t>(U32(at)); }

    // The file offset of `size` bytes at `offset` inside `segment`, or 0 after a failure.
    std::size_t InSegment(Segment segment, std::int64_t offset, std::size_t size);
    std::uint32_t SegmentLength(Segment segment) const { return segments_[segment].length; }

    // kNone stands for an absent string, name or GUID.
    std::string String(std::int32_t offset);
    std::string Name(std::int32_t offset);
    GUID Guid(std::int32_t offset);
    std::string Text(std::size_t at, std::size_t length);

private:
    struct Extent {
        std::size_t offset = 0;
        std::uint32_t length = 0;
    };

    bool Has(std::size_t at, std::size_t size) const { return !failed_ && at <= bytes_.size() && bytes_.size() - at >= size; }
    std::uint32_t Little(std::size_t at, std::size_t size);

    std::span<const std::uint8_t> bytes_;
    bool failed_ = false;
    std::size_t reach_ = 0;
    std::array<std::uint32_t, kHeaderWords> header_{};
    std::uint32_t typeCount_ = 0;
    std::size_t typeOffsets_ = 0;
    std::array<Extent, kSegmentCount> segments_{};
};

}  // namespace vx::typelib::binary
