/*
 * Checks a metafile's header and steps through its records, handing each one before the end record
 * to a callback. The walk succeeds only when it reaches an end record; a malformed size, exhausted
 * data or a callback returning false makes it fail. MetafileLength runs the same walk to measure
 * the data.
 */
#include "gdi/metafile_object.h"

namespace vx {

bool WalkMetafile(std::span<const BYTE> bytes, MetafileHeader* header,
                  const std::function<bool(const MetafileRecord&)>& visit)
{
    wmf::Reader r(bytes);
    const auto type = r.U16();
    const auto headerWords = r.U16();
    const auto version = r.U16();
    const auto sizeWords = r.U32();
    const auto objects = r.U16();
    const auto maxRecord = r.U32();
    const auto parameters = r.U16();
    if (!type || !headerWords || !version || !sizeWords || !objects || !maxRecord || !parameters) {
        return false;
    }
    if ((*type != wmf::kMemoryMetafile && *type != wmf::kDiskMetafile) || *headerWords != wmf::kHeaderWords ||
        (*version != 0x0100 && *version != wmf::kVersion)) {
        return false;
    }
    // Filled in before any record is read, so it is set even if the walk then fails.
    if (header) {
        header->objects = *objects;
    }
    std::size_t offset = wmf::kHeaderBytes;
    while (offset + wmf::kRecordHeaderBytes <= bytes.size()) {
        wmf::Reader record(bytes.subspan(offset));
        const DWORD words = *record.U32();
        const WORD function = *record.U16();
        // A size below 3 words would make the parameter length wrap around, and 0 would never
        // advance. Halving the remaining bytes avoids overflow from doubling words.
        if (words < 3 || words > (bytes.size() - offset) / 2) {
            return false;
        }
        const std::size_t length = static_cast<std::size_t>(words) * 2;
        if (function == wmf::META_EOF) {
            return true;
        }
        const MetafileRecord current{function, bytes.subspan(offset + wmf::kRecordHeaderBytes,
                                                             length - wmf::kRecordHeaderBytes)};
        if (!visit(current)) {
            return false;
        }
        offset += length;
    }
    return false;  // no end record
}

std::size_t MetafileLength(std::span<const BYTE> bytes)
{
    std::size_t length = wmf::kHeaderBytes;
    const bool ok = WalkMetafile(bytes, nullptr, [&length](const MetafileRecord& record) {
        length += wmf::kRecordHeaderBytes + record.parameters.size();
        return true;
    });
    // The walk does not visit the end record, so its header is added here.
    return ok ? length + wmf::kRecordHeaderBytes : 0;
}

} // namespace vx
