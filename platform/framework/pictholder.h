// CPictureHolder: holds a control's picture object (or none) for one picture property.
#pragma once

#include "com/unknown.h"
#include "ole/picture.h"

class CPictureHolder {
public:
    CPictureHolder() = default;
    ~CPictureHolder();
    CPictureHolder(const CPictureHolder&) = delete;
    CPictureHolder& operator=(const CPictureHolder&) = delete;

    // An empty picture object (kind 0).
    BOOL CreateEmpty();
    // A picture of `bitmap`; with `transferOwnership` false the caller keeps the bitmap and
    // must keep it alive while the picture holds it.
    BOOL CreateFromBitmap(HBITMAP bitmap, HPALETTE palette = nullptr, BOOL transferOwnership = FALSE);
    BOOL CreateFromIcon(HICON icon, BOOL transferOwnership = FALSE);
    // Releases the picture object: the holder is uninitialised (kind -1).
    void Release();

    // -1 without a picture object, else the picture's kind.
    SHORT GetType() const;
    // A new IPictureDisp reference for the caller, or null.
    IDispatch* GetPictureDispatch() const;
    // Holds the picture behind `picture` (null releases it).
    void SetPictureDispatch(IDispatch* picture);
    // Holds `picture` itself (a new reference).
    void SetPicture(IPicture* picture);

    // Draws the whole picture scaled into `rect`.
    void Render(HDC dc, const RECT& rect, const RECT& bounds) const;

    IPicture* m_pPict = nullptr;
};
