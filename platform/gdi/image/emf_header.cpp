/*
 * Checks an enhanced metafile's header and walks its records. ParseEnhMetafile reads the fixed
 * fields in file order and judges their values only once they are known to be complete. The walk
 * then starts behind the stated header size and has to meet an end record within the stated byte
 * count.
 */
#include "gdi/image/emf_header.h"

#include <cstdlib>

#include "gdi/image/byte_cursor.h"

namespace vx {
namespace {

constexpr DWORD kEmrHeader = 1;
constexpr DWORD kEmrEof = 14;
constexpr DWORD kMinHeaderSize = 88; // ENHMETAHEADER without its later extensions

RECT ReadRect(ByteCursor& in) {
    RECT r;
    r.left = in.S32();
    r.top = in.S32();
    r.right = in.S32();
    r.bottom = in.S32();
    return r;
}

} // namespace

SIZE EnhMetafileInfo::HimetricSize() const {
    // Widened before subtracting, as the difference of two LONGs can overflow.
    return {static_cast<LONG>(std::llabs(std::int64_t{frame.right} - frame.left)),
            static_cast<LONG>(std::llabs(std::int64_t{frame.bottom} - frame.top))};
}

DecodeResult<EnhMetafileInfo> ParseEnhMetafile(std::span<const BYTE> file) {
    ByteCursor in(file);
    const DWORD type = in.U32();
    const DWORD headerSize = in.U32();
    EnhMetafileInfo info;
    info.bounds = ReadRect(in);
    info.frame = ReadRect(in);
    const DWORD signature = in.U32();
    in.Skip(4); // version
    info.bytes = in.U32();
    info.records = in.U32();
    in.Skip(8); // handles, reserved, description length and offset follow
    in.Skip(8);
    // Braces evaluate from left to right, so the width is read before the height.
    info.devicePixels = {in.S32(), in.S32()};
    info.deviceMillimeters = {in.S32(), in.S32()};
    if (!in.ok()) return ImageError::Truncated;
    if (type != kEmrHeader || signature != kEnhMetafileSignature) return ImageError::BadSignature;
    if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > info.bytes) return ImageError::BadHeader;
    if (info.bytes > file.size()) return ImageError::Truncated;

    // Walk the records: each at least 8 bytes, a multiple of 4, inside the file; the last EOF.
    ByteCursor records(file.first(info.bytes), headerSize);
    for (;;) {
        const DWORD recordType = records.U32();
        const DWORD size = records.U32();
        if (!records.ok()) return ImageError::Truncated;
        // The minimum of 8 is tested first, so that size - 8 cannot wrap. It also makes each step
        // move forward, so the loop ends.
        if (size < 8 || size % 4 != 0 || size - 8 > records.remaining()) return ImageError::BadData;
        records.Skip(size - 8);
        if (recordType == kEmrEof) return info;
    }
}

} // namespace vx
