// OLE strings and 8-bit text: the conversions between them and BStr, the owner of one BSTR.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "com/bstr.h"

namespace vx {

// Text in OLECHARs: char16_t here, the 16-bit wchar_t under the system's headers.
using OleString = std::basic_string<OLECHAR>;
using OleStringView = std::basic_string_view<OLECHAR>;

}  // namespace vx

// Captions and profile values are 8-bit Windows-1252 text; BSTRs are UTF-16. These convert
// between the two the way the system's ANSI code page does (unmappable characters become '?').
vx::OleString WidenAnsi(std::string_view ansi);
std::string NarrowAnsi(vx::OleStringView wide);
BSTR SysAllocStringFromAnsi(std::string_view ansi);
std::string AnsiFromBstr(BSTR text);

// Owns one BSTR.
class BStr {
public:
    BStr() = default;
    explicit BStr(vx::OleStringView text) : s_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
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
    vx::OleStringView View() const { return s_ ? vx::OleStringView(s_, Length()) : vx::OleStringView(); }
    std::string Ansi() const { return AnsiFromBstr(s_); }

private:
    BSTR s_ = nullptr;
};
