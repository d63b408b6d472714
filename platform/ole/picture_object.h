// The picture object behind IPicture and IPictureDisp (platform-internal).
#pragma once

#include <optional>

#include "ole/picture.h"

namespace vx {

// A GDI handle a picture holds, deleted with the picture when the picture owns it.
class PictureHandle {
public:
    PictureHandle() = default;
    PictureHandle(SHORT type, HGDIOBJ handle, bool owned) : type_(type), handle_(handle), owned_(owned) {}
    PictureHandle(PictureHandle&& other) noexcept;
    PictureHandle& operator=(PictureHandle&& other) noexcept;
    ~PictureHandle();

    [[nodiscard]] HGDIOBJ Get() const { return handle_; }

private:
    void Release();
    SHORT type_ = PICTYPE_NONE;
    HGDIOBJ handle_ = nullptr;
    bool owned_ = false;
};

// Where a metafile's drawing lies in its own units, as a placeable header gives it.
struct MetafileFrame {
    RECT bounds{};
    WORD unitsPerInch = 0;
};

// What a picture is made of: its kind, handle, natural size, and, for a loaded one, its file.
struct PictureContent {
    SHORT type = PICTYPE_UNINITIALIZED;
    PictureHandle handle;
    HPALETTE palette = nullptr; // never owned
    SIZE himetric{};
    MetafileFrame frame; // metafiles only
    std::optional<PictureFile> original;
};

class PictureObject final : public IPicture, public IPictureDisp {
public:
    // A new object with one reference, for the caller.
    static PictureObject* Create(PictureContent content);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE get_Handle(OLE_HANDLE* handle) override;
    HRESULT STDMETHODCALLTYPE get_hPal(OLE_HANDLE* palette) override;
    HRESULT STDMETHODCALLTYPE get_Type(SHORT* type) override;
    HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* width) override;
    HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* height) override;
    HRESULT STDMETHODCALLTYPE Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                                     OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                                     LPCRECT metafileBounds) override;
    HRESULT STDMETHODCALLTYPE set_hPal(OLE_HANDLE palette) override;
    HRESULT STDMETHODCALLTYPE get_CurDC(HDC* dc) override;
    HRESULT STDMETHODCALLTYPE SelectPicture(HDC dcIn, HDC* dcOut, OLE_HANDLE* bitmapOut) override;
    HRESULT STDMETHODCALLTYPE get_KeepOriginalFormat(BOOL* keep) override;
    HRESULT STDMETHODCALLTYPE put_KeepOriginalFormat(BOOL keep) override;
    HRESULT STDMETHODCALLTYPE PictureChanged() override;
    HRESULT STDMETHODCALLTYPE SaveAsFile(IStream* stream, BOOL saveMemCopy, LONG* bytesWritten) override;
    HRESULT STDMETHODCALLTYPE get_Attributes(DWORD* attributes) override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;

    [[nodiscard]] const PictureContent& Content() const { return content_; }
    [[nodiscard]] bool KeepsOriginalFormat() const { return keepOriginal_; }

private:
    explicit PictureObject(PictureContent content) : content_(std::move(content)) {}
    ~PictureObject() = default;

    ULONG refs_ = 1;
    PictureContent content_;
    bool keepOriginal_ = true;
};

// The object behind an IPicture made here, or null for any other implementation.
PictureObject* AsPictureObject(IPicture* picture);

// HIMETRIC (0.01 mm) for a length in pixels of the screen, rounded to nearest.
LONG PixelsToHimetric(LONG pixels);

} // namespace vx
