// The platform's fundamental types, with the classic names and widths: LONG and DWORD are
// 32 bits here as on the original system, whatever the host's `long` is.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using CHAR = char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using INT = int;
using UINT = unsigned int;
using BOOL = int;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using FLOAT = float;
using DOUBLE = double;
using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using LCID = DWORD;
using LANGID = WORD;
using COLORREF = DWORD;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = WORD;
using LPSTR = char*;
using LPCSTR = const char*;

// Calling conventions. On 32-bit Windows, COM methods, window and dialog procedures, callbacks
// and the module's exports are __stdcall; here every call has the host's one convention. The
// names stay so that one declaration serves both.
#define STDMETHODCALLTYPE
#define STDAPICALLTYPE
#define WINAPI
#define CALLBACK
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
// STDAPI: a function with C linkage that other modules call: a module's exports (which a Windows
// build names in its .def file), so here they stay visible in a module built with hidden symbols.
#define STDAPI extern "C" __attribute__((visibility("default"))) HRESULT STDAPICALLTYPE

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles are distinct pointer types, so that a brush is never passed where a window is expected;
// HGDIOBJ and HANDLE take any of them, as on the original system.
#define VX_DECLARE_HANDLE(name) struct name##__; using name = name##__*
VX_DECLARE_HANDLE(HWND);
VX_DECLARE_HANDLE(HDC);
VX_DECLARE_HANDLE(HBITMAP);
VX_DECLARE_HANDLE(HBRUSH);
VX_DECLARE_HANDLE(HFONT);
VX_DECLARE_HANDLE(HPALETTE);
VX_DECLARE_HANDLE(HPEN);
VX_DECLARE_HANDLE(HRGN);
VX_DECLARE_HANDLE(HICON);
VX_DECLARE_HANDLE(HMENU);
VX_DECLARE_HANDLE(HACCEL);
VX_DECLARE_HANDLE(HINSTANCE);
VX_DECLARE_HANDLE(HKEY);
VX_DECLARE_HANDLE(HMETAFILE);
VX_DECLARE_HANDLE(HENHMETAFILE);
VX_DECLARE_HANDLE(HRSRC);
#undef VX_DECLARE_HANDLE
using HCURSOR = HICON;
using HMODULE = HINSTANCE;
using HGDIOBJ = void*;
using HANDLE = void*;
using HGLOBAL = void*;

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

// Rectangles exclude their right and bottom edges.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// 32-bit points and rectangles whatever the platform: extents and bounds that OLE passes.
struct POINTL {
    LONG x;
    LONG y;
};

struct RECTL {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECTL = RECTL*;
using LPCRECTL = const RECTL*;

struct POINTF {
    FLOAT x;
    FLOAT y;
};

// 64-bit integers as the system passes them by value (stream positions and sizes).
union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};

union ULARGE_INTEGER {
    struct {
        DWORD LowPart;
        DWORD HighPart;
    } u;
    ULONGLONG QuadPart;
};

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD lo, WORD hi) { return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16)); }
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return static_cast<COLORREF>(r | (g << 8) | (b << 16)); }
