/*
 * Converts between a metafile handle and the placeable byte format, which puts a 22-byte header of
 * eleven 16-bit words before the metafile's own bits. The writer looks up the object behind the
 * handle and emits header, checksum and bytes; the reader checks the header and then builds a new
 * metafile from the rest. Both take the checksum as the XOR of the first ten words.
 */
#include "gdi/metafile.h"

#include "gdi/metafile_object.h"
#include "gdi/wmf_format.h"

namespace vx {

namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableBytes = 22;

// The header stores box edges as 16-bit words, so 40000 would come back as -25536.
bool FitsShort(LONG v) { return v >= -32768 && v <= 32767; }

} // namespace

bool WritePlaceableMetafile(HMETAFILE metafile, RECT bbox, WORD inch, std::vector<BYTE>& out)
{
    const auto object = FindGdi<MetafileObject>(metafile);
    if (!object || inch == 0 || !FitsShort(bbox.left) || !FitsShort(bbox.top) || !FitsShort(bbox.right) ||
        !FitsShort(bbox.bottom)) {
        return false;
    }
    const WORD words[10] = {static_cast<WORD>(kPlaceableKey & 0xFFFF), static_cast<WORD>(kPlaceableKey >> 16), 0,
                            static_cast<WORD>(bbox.left), static_cast<WORD>(bbox.top), static_cast<WORD>(bbox.right),
                            static_cast<WORD>(bbox.bottom), inch, 0, 0};
    wmf::Writer w;
    WORD checksum = 0;
    for (const WORD v : words) {
        w.U16(v);
        checksum ^= v;
    }
    w.U16(checksum);
    w.Bytes(object->bytes);
    // Assigned only on success, so a failed call leaves the caller's buffer alone.
    out = std::move(w.Out());
    return true;
}

std::optional<PlaceableMetafile> ReadPlaceableMetafile(std::span<const BYTE> bytes)
{
    wmf::Reader r(bytes);
    WORD words[11];
    for (WORD& v : words) {
        const auto read = r.U16();
        if (!read) {
            return std::nullopt;
        }
        v = *read;
    }
    WORD checksum = 0;
    for (int i = 0; i < 10; ++i) {
        checksum ^= words[i];
    }
    const DWORD key = words[0] | (static_cast<DWORD>(words[1]) << 16);
    const RECT bbox{static_cast<SHORT>(words[3]), static_cast<SHORT>(words[4]), static_cast<SHORT>(words[5]),
                    static_cast<SHORT>(words[6])};
    const WORD inch = words[7];
    if (key != kPlaceableKey || checksum != words[10] || inch == 0 || bbox.right <= bbox.left ||
        bbox.bottom <= bbox.top) {
        return std::nullopt;
    }
    // The eleven reads above succeeded, so at least 22 bytes exist and subspan stays in range.
    const auto rest = bytes.subspan(kPlaceableBytes);
    HMETAFILE metafile = SetMetaFileBitsEx(static_cast<UINT>(rest.size()), rest.data());
    if (!metafile) {
        return std::nullopt;
    }
    return PlaceableMetafile{metafile, bbox, inch};
}

} // namespace vx
