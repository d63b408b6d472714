// CFontHolder: holds a control's font object and selects it into device contexts at the right
// size. It listens to the font object, so a change made through any reference to the font
// (the Font property, a font sub-property, a property page) reaches the control.
#pragma once

#include <functional>
#include <string>

#include "com/bstr.h"
#include "com/connection.h"
#include "ole/font.h"

class CFontHolder {
public:
    CFontHolder();
    ~CFontHolder();
    CFontHolder(const CFontHolder&) = delete;
    CFontHolder& operator=(const CFontHolder&) = delete;

    // Called after any property of the held font changes.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

    // Makes a new font object from `description` (or a copy of `existing` when given).
    void InitializeFont(const FONTDESC* description, IDispatch* existing = nullptr);
    // Holds `font` (a clone of it, so the control's font is its own); null releases the font.
    void SetFont(IFont* font);
    void ReleaseFont();

    IFont* m_pFont = nullptr;  // the held font object, or null

    // A new IFontDisp reference for the caller, or null.
    IDispatch* GetFontDispatch();
    // The font's description (name, size, styles); false without a font object.
    bool Describe(FONTDESC& out, vx::OleString& name) const;

    // Selects the font into `dc` at its point size for that device, given as the ratio of a
    // height in device units to the same height in HIMETRIC, and returns the previously
    // selected font, which the caller selects back when done.
    HFONT Select(HDC dc, LONG cyLogical, LONG cyHimetric);

private:
    class Sink;
    void Advise();
    void Unadvise();
    void FontChanged(bool notify = true);

    std::function<void()> onChange_;
    Sink* sink_ = nullptr;
    DWORD cookie_ = 0;
    // The font Select realised last, kept while its size is asked for again; the caller
    // selects the previous font back before the holder replaces it.
    HFONT selected_ = nullptr;
    LONG cachedHeight_ = 0;
};
