// Little-endian output for the binary structures a .res file holds.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace vx::rc {

class ByteWriter {
public:
    void U8(BYTE value) { bytes_.push_back(value); }
    void U16(WORD value) {
        U8(static_cast<BYTE>(value));
        U8(static_cast<BYTE>(value >> 8));
    }
    void U32(DWORD value) {
        U16(static_cast<WORD>(value));
        U16(static_cast<WORD>(value >> 16));
    }
    void Bytes(std::span<const BYTE> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void Units(std::u16string_view text) {
        for (char16_t unit : text) U16(unit);
    }
    void AlignToDword() {
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    // Overwrites the 16-bit value at `at`, written before as a placeholder.
    void PatchU16(std::size_t at, WORD value) {
        bytes_[at] = static_cast<BYTE>(value);
        bytes_[at + 1] = static_cast<BYTE>(value >> 8);
    }

    std::size_t size() const { return bytes_.size(); }
    std::vector<BYTE> Take() { return std::move(bytes_); }

private:
    std::vector<BYTE> bytes_;
};

}  // namespace vx::rc
