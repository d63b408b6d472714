// OLE picture objects: IPicture and its dispatch form IPictureDisp, created from a bitmap, icon
// or metafile handle (OleCreatePictureIndirect) or loaded from the bytes of a picture file.
#pragma once

#include <filesystem>

#include "com/dispatch.h"

using OLE_HANDLE = UINT; // 32 bits; GDI handles here are table numbers, so they fit
using OLE_XPOS_HIMETRIC = LONG;
using OLE_YPOS_HIMETRIC = LONG;
using OLE_XSIZE_HIMETRIC = LONG;
using OLE_YSIZE_HIMETRIC = LONG;

inline constexpr SHORT PICTYPE_UNINITIALIZED = -1;
inline constexpr SHORT PICTYPE_NONE = 0;
inline constexpr SHORT PICTYPE_BITMAP = 1;
inline constexpr SHORT PICTYPE_METAFILE = 2;
inline constexpr SHORT PICTYPE_ICON = 3;
inline constexpr SHORT PICTYPE_ENHMETAFILE = 4;

// get_Attributes flags.
inline constexpr DWORD PICTURE_SCALABLE = 0x1;
inline constexpr DWORD PICTURE_TRANSPARENT = 0x2;

// IPictureDisp's properties.
inline constexpr DISPID DISPID_PICT_HANDLE = 0;
inline constexpr DISPID DISPID_PICT_HPAL = 2;
inline constexpr DISPID DISPID_PICT_TYPE = 3;
inline constexpr DISPID DISPID_PICT_WIDTH = 4;
inline constexpr DISPID DISPID_PICT_HEIGHT = 5;

struct IStream;

struct IPicture : IUnknown {
    static constexpr IID kIID = {0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
    virtual HRESULT STDMETHODCALLTYPE get_Handle(OLE_HANDLE* handle) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_hPal(OLE_HANDLE* palette) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Type(SHORT* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
    // Draws the source part of the picture (HIMETRIC, y measured upwards from the bottom, so
    // the whole picture upright is (0, height, width, -height)) scaled into (x, y, cx, cy).
    virtual HRESULT STDMETHODCALLTYPE Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                                             OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                                             LPCRECT metafileBounds) = 0;
    virtual HRESULT STDMETHODCALLTYPE set_hPal(OLE_HANDLE palette) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurDC(HDC* dc) = 0;
    virtual HRESULT STDMETHODCALLTYPE SelectPicture(HDC dcIn, HDC* dcOut, OLE_HANDLE* bitmapOut) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_KeepOriginalFormat(BOOL* keep) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_KeepOriginalFormat(BOOL keep) = 0;
    virtual HRESULT STDMETHODCALLTYPE PictureChanged() = 0;
    virtual HRESULT STDMETHODCALLTYPE SaveAsFile(IStream* stream, BOOL saveMemCopy, LONG* bytesWritten) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Attributes(DWORD* attributes) = 0;

protected:
    ~IPicture() = default;
};
inline constexpr const IID& IID_IPicture = IPicture::kIID;

struct IPictureDisp : IDispatch {
    static constexpr IID kIID = {0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

protected:
    ~IPictureDisp() = default;
};
inline constexpr const IID& IID_IPictureDisp = IPictureDisp::kIID;

struct PICTDESC {
    UINT cbSizeofstruct;
    UINT picType;
    union {
        struct {
            HBITMAP hbitmap;
            HPALETTE hpal;
        } bmp;
        struct {
            HMETAFILE hmeta;
            int xExt; // HIMETRIC
            int yExt;
        } wmf;
        struct {
            HICON hicon;
        } icon;
        struct {
            HENHMETAFILE hemf;
        } emf;
    };
};

// A picture of desc's kind around its handle; with `own` the picture deletes the handle when it
// goes, without it the handle stays the caller's. A null desc gives an uninitialised picture.
HRESULT OleCreatePictureIndirect(PICTDESC* desc, REFIID iid, BOOL own, void** picture);

#include "portable/ole/picture_file.h"

namespace vx {

// LoadPictureFromBytes over a file's bytes.
HRESULT LoadPictureFromFile(const std::filesystem::path& path, IPicture** picture);

} // namespace vx
