// Bounds-checked little-endian reading of outside bytes. A read past the end yields zero and
// marks the cursor failed; parsers read a whole structure, then check ok() once.
#pragma once

#include <cstddef>
#include <span>

#include "base/types.h"

namespace vx {

class ByteCursor {
public:
    explicit ByteCursor(std::span<const BYTE> data, std::size_t position = 0)
        : data_(data), position_(position), ok_(position <= data.size()) {}

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] std::size_t position() const { return position_; }
    [[nodiscard]] std::size_t remaining() const { return ok_ ? data_.size() - position_ : 0; }

    BYTE U8() { return static_cast<BYTE>(Read(1)); }
    WORD U16() { return static_cast<WORD>(Read(2)); }
    DWORD U32() { return static_cast<DWORD>(Read(4)); }
    SHORT S16() { return static_cast<SHORT>(U16()); }
    LONG S32() { return static_cast<LONG>(U32()); }

    void Skip(std::size_t count) { Take(count); }
    // The next `count` bytes, or an empty span (and failure) when fewer remain.
    std::span<const BYTE> Take(std::size_t count) {
        if (!ok_ || count > data_.size() - position_) {
            ok_ = false;
            return {};
        }
        auto bytes = data_.subspan(position_, count);
        position_ += count;
        return bytes;
    }

private:
    DWORD Read(std::size_t count) {
        auto bytes = Take(count);
        DWORD value = 0;
        for (std::size_t i = bytes.size(); i-- > 0;) value = (value << 8) | bytes[i];
        return value;
    }

    std::span<const BYTE> data_;
    std::size_t position_;
    bool ok_;
};

} // namespace vx
