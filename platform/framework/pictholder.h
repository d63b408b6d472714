// CPictureHolder: a control's hold on one OLE picture object (or none), with the picture's
// kind, its dispatch form for automation, and rendering into a rectangle.
#pragma once

#include "com/unknown.h"
#include "ole/picture.h"

class CDC;

class CPictureHolder {
public:
    // An empty picture object (kind 0).
    BOOL CreateEmpty();
    // A bitmap picture; without `transferOwnership` the bitmap stays the caller's.
    BOOL CreateFromBitmap(HBITMAP bitmap, HPALETTE palette = nullptr, BOOL transferOwnership = FALSE);

    // -1 without a picture object, else the picture's kind.
    [[nodiscard]] SHORT GetType() const;
    // A new IPictureDisp reference for the caller, or null.
    IPictureDisp* GetPictureDispatch() const;
    // Holds the picture behind `picture`; null (or an object that is no picture) holds nothing.
    void SetPictureDispatch(IPictureDisp* picture);
    // Draws the whole picture scaled into `rcRender`; `rcWBounds` is passed on for metafiles.
    void Render(CDC* pdc, const RECT& rcRender, const RECT& rcWBounds) const;

    ComPtr<IPicture> m_pPict;
};
