/*
 * Serializes compiled resources into the bytes of a .res file. WriteResourceFile sorts its own
 * copy of the list, writes an empty entry and then passes each resource to WriteEntry, which
 * builds the variable-length part of the header in a separate buffer because its size must be
 * written ahead of it.
 */
#include "resource_file_writer.h"

#include <algorithm>
#include <tuple>

#include "byte_writer.h"

namespace vx::rc {
namespace {

constexpr WORD kOrdinalMark = 0xFFFF;
constexpr std::size_t kSizesLength = 8;  // the data and header sizes before the header's ids

void WriteId(ByteWriter& out, const ResourceId& id) {
    // A number is written as the mark and then its value, a name as its UTF-16 units and a closing
    // zero.
    if (const WORD* ordinal = std::get_if<WORD>(&id)) {
        out.U16(kOrdinalMark);
        out.U16(*ordinal);
    } else {
        out.Units(std::get<std::u16string>(id));
        out.U16(0);
    }
}

// Names first, then numbers in order.
auto OrderKey(const ResourceId& id) {
    // False sorts before true, so names precede numbers; the member that does not apply gets a
    // constant and cannot affect the order.
    const WORD* ordinal = std::get_if<WORD>(&id);
    return std::make_tuple(ordinal != nullptr, ordinal ? *ordinal : WORD{0},
                           ordinal ? std::u16string() : std::get<std::u16string>(id));
}

void WriteEntry(ByteWriter& out, const CompiledResource& resource) {
    ByteWriter header;
    WriteId(header, resource.type);
    // The padding that follows counts the two size fields, which are not in this buffer yet. A
    // numeric type and the name AB take 4 + 6 bytes; with the 8 that makes 18, so two zeros are
    // added.
    WriteId(header, resource.name);
    while ((header.size() + kSizesLength) % 4) header.U8(0);
    header.U32(0);  // data version
    header.U16(resource.memoryFlags);
    header.U16(resource.language);
    header.U32(0);  // version
    header.U32(0);  // characteristics
    const std::vector<BYTE> fields = header.Take();
    // The data size is the unpadded length, whereas the header size below includes its own 8
    // bytes.
    out.U32(static_cast<DWORD>(resource.bytes.size()));
    out.U32(static_cast<DWORD>(kSizesLength + fields.size()));
    out.Bytes(fields);
    out.Bytes(resource.bytes);
    out.AlignToDword();
}

}  // namespace

std::vector<BYTE> WriteResourceFile(std::vector<CompiledResource> resources) {
    std::ranges::stable_sort(resources, [](const CompiledResource& a, const CompiledResource& b) {
        return std::make_tuple(OrderKey(a.type), OrderKey(a.name), a.language) <
               std::make_tuple(OrderKey(b.type), OrderKey(b.name), b.language);
    });
    ByteWriter out;
    WriteEntry(out, {WORD{0}, WORD{0}, 0, 0, {}});  // the empty entry that marks a 32-bit file
    for (const CompiledResource& resource : resources) WriteEntry(out, resource);
    return out.Take();
}

}  // namespace vx::rc
