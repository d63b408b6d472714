#include "com/bstr.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The 32-bit byte length stands in the four bytes before the characters.
constexpr std::size_t kPrefix = sizeof(std::uint32_t);

// Allocates room for `bytes` bytes of text plus a two-byte NUL, zero-filled, and writes the
// length prefix. Null when the length cannot be represented.
BSTR AllocateBytes(UINT bytes) {
    if (bytes > std::numeric_limits<std::uint32_t>::max() - kPrefix - sizeof(OLECHAR)) return nullptr;
    auto* block = static_cast<std::byte*>(std::calloc(1, kPrefix + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    const std::uint32_t length = bytes;
    std::memcpy(block, &length, kPrefix);
    return reinterpret_cast<BSTR>(block + kPrefix);
}

std::byte* BlockOf(BSTR text) { return reinterpret_cast<std::byte*>(text) - kPrefix; }

}  // namespace

BSTR SysAllocString(LPCOLESTR text) {
    if (!text) return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<char16_t>::length(text)));
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length) {
    if (length > std::numeric_limits<UINT>::max() / sizeof(OLECHAR)) return nullptr;
    BSTR result = AllocateBytes(length * static_cast<UINT>(sizeof(OLECHAR)));
    if (result && text) std::memcpy(result, text, length * sizeof(OLECHAR));
    return result;
}

BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length) {
    BSTR result = AllocateBytes(length);
    if (result && bytes) std::memcpy(result, bytes, length);
    return result;
}

INT SysReAllocString(BSTR* target, LPCOLESTR text) {
    if (!target) return FALSE;
    // Allocate before freeing: `text` may point into the string being replaced.
    BSTR replacement = SysAllocString(text);
    if (text && !replacement) return FALSE;
    SysFreeString(*target);
    *target = replacement;
    return TRUE;
}

void SysFreeString(BSTR text) {
    if (text) std::free(BlockOf(text));
}

UINT SysStringByteLen(BSTR text) {
    if (!text) return 0;
    std::uint32_t length;
    std::memcpy(&length, BlockOf(text), kPrefix);
    return length;
}

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }
