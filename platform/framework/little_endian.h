// Little-endian reading and writing of the binary property set. The reader never reads past
// its span: a read beyond the end yields zeros and marks the reader failed for good.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/types.h"

namespace vx {

class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const BYTE> bytes) : bytes_(bytes) {}

    BYTE U8() { return static_cast<BYTE>(Unsigned(1)); }
    WORD U16() { return static_cast<WORD>(Unsigned(2)); }
    DWORD U32() { return static_cast<DWORD>(Unsigned(4)); }
    ULONGLONG U64() { return Unsigned(8); }
    // The next `count` bytes, or none (and failed) when fewer remain.
    std::span<const BYTE> Bytes(std::size_t count) {
        if (!Take(count)) return {};
        return bytes_.subspan(position_ - count, count);
    }
    std::span<const BYTE> Rest() { return Bytes(bytes_.size() - position_); }

    bool Ok() const { return ok_; }
    bool AtEnd() const { return ok_ && position_ == bytes_.size(); }

private:
    bool Take(std::size_t count) {
        if (!ok_ || count > bytes_.size() - position_) {
            ok_ = false;
            return false;
        }
        position_ += count;
        return true;
    }
    ULONGLONG Unsigned(std::size_t size) {
        if (!Take(size)) return 0;
        ULONGLONG value = 0;
        for (std::size_t i = 0; i < size; ++i) value |= ULONGLONG{bytes_[position_ - size + i]} << (8 * i);
        return value;
    }

    std::span<const BYTE> bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

class LittleEndianWriter {
public:
    LittleEndianWriter() = default;
    // Room for `expected` bytes up front.
    explicit LittleEndianWriter(std::size_t expected) { bytes_.reserve(expected); }

    void U8(BYTE value) { bytes_.push_back(value); }
    void U16(WORD value) { Unsigned(value, 2); }
    void U32(DWORD value) { Unsigned(value, 4); }
    void U64(ULONGLONG value) { Unsigned(value, 8); }
    void Bytes(std::span<const BYTE> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    std::size_t Size() const { return bytes_.size(); }
    std::span<const BYTE> Data() const { return bytes_; }
    std::vector<BYTE> Take() { return std::move(bytes_); }

private:
    void Unsigned(ULONGLONG value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<BYTE>(value >> (8 * i)));
    }

    std::vector<BYTE> bytes_;
};

}  // namespace vx
