// BSTR: length-prefixed 16-bit strings, as Automation defines them. The 32-bit byte length
// stands just before the characters; the characters end with a NUL that the length excludes.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/types.h"

using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
// A literal of OLECHARs.
#define OLESTR(text) u##text

BSTR SysAllocString(LPCOLESTR text);
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);  // text may be null: uninitialised characters
BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length);
INT SysReAllocString(BSTR* target, LPCOLESTR text);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);      // 0 for null
UINT SysStringByteLen(BSTR text);  // 0 for null

// Captions and profile values are 8-bit Windows-1252 text; BSTRs are UTF-16. These convert
// between the two the way the system's ANSI code page does (unmappable characters become '?').
std::u16string WidenAnsi(std::string_view ansi);
std::string NarrowAnsi(std::u16string_view wide);
BSTR SysAllocStringFromAnsi(std::string_view ansi);
std::string AnsiFromBstr(BSTR text);

// Owns one BSTR.
class BStr {
public:
    BStr() = default;
    explicit BStr(std::u16string_view text) : s_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    static BStr FromAnsi(std::string_view ansi) { return Adopt(SysAllocStringFromAnsi(ansi)); }
    static BStr Adopt(BSTR s) { BStr b; b.s_ = s; return b; }
    BStr(const BStr& other) : s_(other.s_ ? SysAllocStringLen(other.s_, SysStringLen(other.s_)) : nullptr) {}
    BStr(BStr&& other) noexcept : s_(std::exchange(other.s_, nullptr)) {}
    BStr& operator=(BStr other) noexcept { std::swap(s_, other.s_); return *this; }
    ~BStr() { SysFreeString(s_); }

    BSTR Get() const { return s_; }
    BSTR* Put() { SysFreeString(s_); s_ = nullptr; return &s_; }
    [[nodiscard]] BSTR Detach() { return std::exchange(s_, nullptr); }
    UINT Length() const { return SysStringLen(s_); }
    std::u16string_view View() const { return s_ ? std::u16string_view(s_, Length()) : std::u16string_view(); }
    std::string Ansi() const { return AnsiFromBstr(s_); }

private:
    BSTR s_ = nullptr;
};
