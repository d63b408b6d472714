// Little-endian appending to a byte vector, for the encoders.
#pragma once

#include <span>
#include <vector>

#include "base/types.h"

namespace vx {

// Appends to a vector it only refers to, so that vector must outlive the writer.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<BYTE>& out) : out_(out) {}

    void U8(BYTE v) { out_.push_back(v); }
    void U16(WORD v) { Put(v, 2); }
    void U32(DWORD v) { Put(v, 4); }
    void S32(LONG v) { Put(static_cast<DWORD>(v), 4); }
    void Bytes(std::span<const BYTE> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

private:
    void Put(DWORD v, int count) {
        // Lowest byte first, whatever the host's byte order: 0x4D42 with count 2 appends 0x42,
        // then 0x4D.
        for (int i = 0; i < count; ++i) out_.push_back(static_cast<BYTE>(v >> (8 * i)));
    }
    std::vector<BYTE>& out_;
};

} // namespace vx
