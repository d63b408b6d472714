// The class-library wrappers over GDI handles: CGdiObject and its kinds (CBitmap, CBrush,
// CPalette, CFont), which own their handle and delete it with themselves, and CDC over an HDC.
// FromHandle gives a temporary wrapper that does not own the handle; temporaries live until
// DeleteTempMap, as in the class library.
#pragma once

#include "gdi/gdi_types.h"
#include "gdi/logfont.h"
#include "gdi/textmetric.h"

#include <string>
#include <string_view>

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    // Deletes the handle now (FALSE when there is none or it is selected somewhere).
    BOOL DeleteObject();
    [[nodiscard]] HGDIOBJ GetSafeHandle() const { return m_hObject; }
    int GetObject(int size, void* buffer) const;
    static CGdiObject* FromHandle(HGDIOBJ object);
    static void DeleteTempMap();

    HGDIOBJ m_hObject = nullptr;

protected:
    // Takes a newly made handle; FALSE (and nothing kept) when it is null.
    BOOL Own(HGDIOBJ object);

private:
    friend struct CGdiTemporaries;
    bool m_temporary = false;
};

class CBitmap : public CGdiObject {
public:
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits);
    BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
    int GetBitmap(BITMAP* bitmap) const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP bitmap);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH brush);
};

class CPen : public CGdiObject {
public:
    BOOL CreatePen(int style, int width, COLORREF color);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN pen);
};

class CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* logPalette);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
    static CPalette* FromHandle(HPALETTE palette);
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT font);
};

class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // An attached DC is not deleted by the wrapper; one made by CreateCompatibleDC is.
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    static CDC* FromHandle(HDC dc);
    static void DeleteTempMap();
    [[nodiscard]] HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    CBitmap* SelectObject(CBitmap* bitmap);
    CBrush* SelectObject(CBrush* brush);
    CPen* SelectObject(CPen* pen);
    CFont* SelectObject(CFont* font);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CGdiObject* SelectStockObject(int index);
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();

    int SaveDC();
    BOOL RestoreDC(int savedDc);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetStretchBltMode(int mode);
    int GetDeviceCaps(int index) const;
    POINT SetViewportOrg(int x, int y);
    POINT OffsetViewportOrg(int dx, int dy);
    POINT GetViewportOrg() const;

    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void DrawFocusRect(LPCRECT rect);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sourceWidth,
                    int sourceHeight, DWORD rop);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, std::string_view text, const INT* dx = nullptr);
    BOOL TextOut(int x, int y, std::string_view text);
    int DrawText(std::string_view text, LPRECT rect, UINT format);
    [[nodiscard]] SIZE GetTextExtent(std::string_view text) const;
    BOOL GetTextMetrics(TEXTMETRICA* metrics) const;

    // HIMETRIC (0.01 mm) and pixels at the DC's LOGPIXELSX/Y, rounded to nearest; the LP forms
    // also pass through the DC's mapping.
    void HIMETRICtoDP(SIZE* size) const;
    void DPtoHIMETRIC(SIZE* size) const;
    void HIMETRICtoLP(SIZE* size) const;
    void LPtoHIMETRIC(SIZE* size) const;
    void LPtoDP(SIZE* size) const;
    void DPtoLP(SIZE* size) const;

    HDC m_hDC = nullptr;

private:
    bool m_owned = false;
};
