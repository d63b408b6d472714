// The object behind an HMETAFILE and the walk over a metafile's records (platform-internal).
#pragma once

#include "gdi/object_table.h"
#include "gdi/wmf_format.h"

#include <functional>
#include <span>
#include <vector>

namespace vx {

class MetafileObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Metafile;
    explicit MetafileObject(std::vector<BYTE> bytes) : bytes(std::move(bytes)) {}
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    std::vector<BYTE> bytes;
};

struct MetafileRecord {
    WORD function;
    std::span<const BYTE> parameters;
};

struct MetafileHeader {
    WORD objects;
};

// Checks the header and calls `visit` for each record up to META_EOF; false when the header or
// a record is damaged (a size that overruns the data, a missing end record) or `visit` asks to
// stop by returning false.
bool WalkMetafile(std::span<const BYTE> bytes, MetafileHeader* header,
                  const std::function<bool(const MetafileRecord&)>& visit);

// The length of the well-formed metafile at the start of `bytes`, or 0.
std::size_t MetafileLength(std::span<const BYTE> bytes);

} // namespace vx
