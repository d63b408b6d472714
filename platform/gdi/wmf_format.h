// Windows Metafile layout: record function numbers and little-endian reading and writing of the
// 16- and 32-bit fields records are made of (platform-internal).
#pragma once

#include "base/types.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace vx::wmf {

constexpr std::size_t kHeaderBytes = 18;
// The same header length as kHeaderBytes, counted in 16-bit words: 9 x 2 = 18.
constexpr WORD kHeaderWords = 9;
constexpr WORD kVersion = 0x0300;
constexpr WORD kMemoryMetafile = 1;
constexpr WORD kDiskMetafile = 2;
// A 32-bit record size followed by the 16-bit function number.
constexpr std::size_t kRecordHeaderBytes = 6;

enum Function : WORD {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_OFFSETVIEWPORTORG = 0x0211,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_RECTANGLE = 0x041B,
    META_PATBLT = 0x061D,
    META_DIBBITBLT = 0x0940,
    META_BITBLT = 0x0922,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHBLT = 0x0B23,
    META_STRETCHDIB = 0x0F43,
};

class Writer {
public:
    void U16(WORD v)
    {
        // Low byte first whatever the host's byte order: 0x0300 is stored as 00 03.
        bytes_.push_back(static_cast<BYTE>(v & 0xFF));
        bytes_.push_back(static_cast<BYTE>(v >> 8));
    }
    // Keeps the low 16 bits only: -1 is stored as FF FF, and 40000 reads back through S16 as
    // -25536.
    void S16(int v) { U16(static_cast<WORD>(static_cast<SHORT>(v))); }
    void U32(DWORD v)
    {
        U16(static_cast<WORD>(v & 0xFFFF));
        U16(static_cast<WORD>(v >> 16));
    }
    void Bytes(std::span<const BYTE> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    // The reference is mutable, so a caller can patch fields already written or move the buffer
    // out.
    [[nodiscard]] std::vector<BYTE>& Out() { return bytes_; }

private:
    std::vector<BYTE> bytes_;
};

// Reads fields from a bounded span; every read past the end fails instead of reading on.
class Reader {
public:
    explicit Reader(std::span<const BYTE> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::optional<WORD> U16()
    {
        // Tested before any access; a failed read leaves pos_ alone, so pos_ never exceeds the
        // size.
        if (pos_ + 2 > bytes_.size()) {
            return std::nullopt;
        }
        const WORD v = static_cast<WORD>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    [[nodiscard]] std::optional<SHORT> S16()
    {
        const auto v = U16();
        // Reinterprets the bits as signed: 0xFFFF becomes -1.
        return v ? std::optional<SHORT>(static_cast<SHORT>(*v)) : std::nullopt;
    }
    [[nodiscard]] std::optional<DWORD> U32()
    {
        // The low word comes first. With two or three bytes left it is consumed before the high
        // word fails, so a failed U32 can still advance the position by 2.
        const auto lo = U16();
        const auto hi = U16();
        if (!lo || !hi) {
            return std::nullopt;
        }
        return static_cast<DWORD>(*lo) | (static_cast<DWORD>(*hi) << 16);
    }
    // Does not advance; at the end of the data it is an empty span.
    [[nodiscard]] std::span<const BYTE> Rest() const { return bytes_.subspan(pos_); }
    [[nodiscard]] std::size_t Position() const { return pos_; }

private:
    // Borrowed: the bytes must outlive the reader and the spans Rest returns.
    std::span<const BYTE> bytes_;
    std::size_t pos_ = 0;
};

} // namespace vx::wmf
