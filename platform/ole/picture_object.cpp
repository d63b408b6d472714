/*
 * Keeps a picture's kind, GDI handle, palette and HIMETRIC size in one reference-counted object,
 * reachable through IPicture and through late-bound dispatch. Content is filled in first, by
 * OleCreatePictureIndirect or a loader, and then moved into Create. Invoke goes through the same
 * getters and set_hPal as direct callers, so both routes give the same answers. The last Release
 * deletes the object, and its PictureHandle then deletes the GDI handle if the picture owns it.
 */
#include "ole/picture_object.h"

#include <utility>

#include "gdi/dc.h"
#include "gdi/icon.h"
#include "gdi/metafile.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"

namespace vx {
namespace {

// Answers QueryInterface with the object itself, so the platform can tell its own pictures.
constexpr IID kPictureObjectIID = {0x5E1D4C2A, 0x7B0F, 0x4C61, {0x9A, 0x3E, 0x21, 0x8D, 0x64, 0xC0, 0x1F, 0x57}};

bool IsBitmapOrIcon(SHORT type) { return type == PICTYPE_BITMAP || type == PICTYPE_ICON; }

// Both arguments must deduce the same T, so callers write DWORD{0} or HDC{nullptr} where a plain
// literal would not compile. A null slot gives E_POINTER, which spares the getters their own
// check.
template <class T>
HRESULT Out(T* slot, T value) {
    if (!slot) return E_POINTER;
    *slot = value;
    return S_OK;
}

// Setting bit 0x20 folds ASCII case: 'W' is 0x57 and becomes 0x77, 'w'. This is exact for letters,
// and the names in kProperties have nothing else. A character of 128 or above never matches, and
// the final test rejects a mere prefix such as "Wid" for "Width".
bool EqualsIgnoringCase(const OLECHAR* name, const char* expected) {
    for (; *name && *expected; ++name, ++expected) {
        const auto a = *name < 128 ? static_cast<char>(*name) : '\0';
        if (a == '\0' || (a | 0x20) != (*expected | 0x20)) return false;
    }
    return *name == 0 && *expected == 0;
}

// Asked once and cached for the life of the process, so every picture is measured with the same
// resolution. The horizontal value serves both axes, and 96 stands in if the device reports
// nothing usable.
int ScreenPixelsPerInch() {
    static const int dpi = [] {
        HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSX);
        DeleteDC(screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

} // namespace

// An inch is 2540 HIMETRIC units. At 96 pixels per inch, 32 pixels give 32 * 2540 / 96 = 846.67,
// which MulDiv rounds to 847.
LONG PixelsToHimetric(LONG pixels) { return MulDiv(pixels, 2540, ScreenPixelsPerInch()); }

// Emptying the source leaves one owner; otherwise both destructors would delete the same handle.
PictureHandle::PictureHandle(PictureHandle&& other) noexcept
    : type_(other.type_), handle_(std::exchange(other.handle_, nullptr)), owned_(other.owned_) {}

PictureHandle& PictureHandle::operator=(PictureHandle&& other) noexcept {
    // Without this test a self-move would release the handle it is meant to keep.
    if (this != &other) {
        Release();
        type_ = other.type_;
        handle_ = std::exchange(other.handle_, nullptr);
        owned_ = other.owned_;
    }
    return *this;
}

PictureHandle::~PictureHandle() { Release(); }

// Each kind of handle has its own delete function, so type_ must match what handle_ really is. A
// borrowed handle is left alone.
void PictureHandle::Release() {
    if (!handle_ || !owned_) return;
    if (type_ == PICTYPE_BITMAP) DeleteObject(handle_);
    if (type_ == PICTYPE_ICON) DestroyIcon(static_cast<HICON>(handle_));
    if (type_ == PICTYPE_METAFILE) DeleteMetaFile(static_cast<HMETAFILE>(handle_));
    handle_ = nullptr;
}

// The count starts at 1, so the caller takes over that reference without calling AddRef.
PictureObject* PictureObject::Create(PictureContent content) { return new PictureObject(std::move(content)); }

// Recognises objects made here by asking for a private IID, which other implementations refuse.
// The result is borrowed: it is valid only while the caller holds its own reference to the
// picture.
PictureObject* AsPictureObject(IPicture* picture) {
    PictureObject* object = nullptr;
    if (!picture || FAILED(picture->QueryInterface(kPictureObjectIID, reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    object->Release(); // the caller's own reference keeps it alive
    return object;
}

// IPicture and IPictureDisp each bring their own IUnknown, so the casts choose which one is
// returned. IID_IUnknown has to give the IPicture one every time, since COM compares those
// pointers to decide whether two interfaces belong to the same object.
HRESULT PictureObject::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IPicture) {
        *object = static_cast<IPicture*>(this);
    } else if (iid == IID_IPictureDisp || iid == IID_IDispatch) {
        *object = static_cast<IPictureDisp*>(this);
    } else if (iid == kPictureObjectIID) {
        *object = this;
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG PictureObject::AddRef() { return ++refs_; }

ULONG PictureObject::Release() {
    // The count is copied first because refs_ is gone after the delete.
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

// The handle still belongs to the picture or its creator, so the receiver must not delete it. It
// is 0 when the picture has no handle.
HRESULT PictureObject::get_Handle(OLE_HANDLE* handle) {
    return Out(handle, static_cast<OLE_HANDLE>(reinterpret_cast<std::uintptr_t>(content_.handle.Get())));
}

HRESULT PictureObject::get_hPal(OLE_HANDLE* palette) {
    return Out(palette, static_cast<OLE_HANDLE>(reinterpret_cast<std::uintptr_t>(content_.palette)));
}

HRESULT PictureObject::set_hPal(OLE_HANDLE palette) {
    if (content_.type != PICTYPE_BITMAP) return E_FAIL; // only bitmaps carry a palette
    // The old palette is replaced and not deleted, and the new one stays the caller's, who must
    // keep it alive while the picture refers to it.
    content_.palette = reinterpret_cast<HPALETTE>(static_cast<std::uintptr_t>(palette));
    return S_OK;
}

HRESULT PictureObject::get_Type(SHORT* type) { return Out(type, content_.type); }
HRESULT PictureObject::get_Width(OLE_XSIZE_HIMETRIC* width) { return Out(width, content_.himetric.cx); }
HRESULT PictureObject::get_Height(OLE_YSIZE_HIMETRIC* height) { return Out(height, content_.himetric.cy); }

// Pictures here are never selected into a device context of their own.
HRESULT PictureObject::get_CurDC(HDC* dc) { return Out(dc, HDC{nullptr}); }
HRESULT PictureObject::SelectPicture(HDC, HDC*, OLE_HANDLE*) { return E_NOTIMPL; }

HRESULT PictureObject::get_KeepOriginalFormat(BOOL* keep) { return Out(keep, keepOriginal_ ? TRUE : FALSE); }

// Consulted by PictureFileBytes: when false, a picture is encoded from its handle even if its file
// bytes are at hand. Enhanced metafiles ignore it and use the file bytes.
HRESULT PictureObject::put_KeepOriginalFormat(BOOL keep) {
    keepOriginal_ = keep != FALSE;
    return S_OK;
}

// The handle's content may now differ from the file it was loaded from, so saving encodes the
// handle from here on.
HRESULT PictureObject::PictureChanged() {
    // Metafiles keep their bytes, and an enhanced metafile loaded from a file has nothing else to
    // be saved from.
    if (IsBitmapOrIcon(content_.type)) content_.original.reset();
    return S_OK;
}

HRESULT PictureObject::get_Attributes(DWORD* attributes) {
    switch (content_.type) {
    case PICTYPE_ICON: return Out(attributes, PICTURE_TRANSPARENT);
    case PICTYPE_METAFILE:
    case PICTYPE_ENHMETAFILE: return Out(attributes, PICTURE_SCALABLE | PICTURE_TRANSPARENT);
    default: return Out(attributes, DWORD{0});
    }
}

// Zero type descriptions is why GetTypeInfo rejects every index. Scripts bind through
// GetIDsOfNames and Invoke instead.
HRESULT PictureObject::GetTypeInfoCount(UINT* count) { return Out(count, UINT{0}); }

HRESULT PictureObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

// Every id is written even on failure. Asking for "width" alone gives 4 and S_OK; asking for
// "width" with a second name gives 4, DISPID_UNKNOWN and DISP_E_UNKNOWNNAME.
HRESULT PictureObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    static constexpr struct {
        const char* name;
        DISPID id;
    } kProperties[] = {{"Handle", DISPID_PICT_HANDLE}, {"hPal", DISPID_PICT_HPAL}, {"Type", DISPID_PICT_TYPE},
                       {"Width", DISPID_PICT_WIDTH}, {"Height", DISPID_PICT_HEIGHT}};
    if (!names || !ids || count == 0) return E_INVALIDARG;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        // Only the first name is a member; the others would be argument names, which none takes.
        if (i == 0) {
            for (const auto& property : kProperties) {
                if (names[0] && EqualsIgnoringCase(names[0], property.name)) ids[0] = property.id;
            }
        }
        if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT PictureObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO*, UINT* argError) {
    if (!params) return E_INVALIDARG;
    // Handled before reads, so a call that carries both flags is treated as a write. The palette
    // is the one property that can be set.
    if (flags & DISPATCH_PROPERTYPUT) {
        if (id != DISPID_PICT_HPAL) return DISP_E_MEMBERNOTFOUND;
        if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
        const VARIANT& value = params->rgvarg[0];
        // VT_I4 and VT_UI4 share the same 32 bits of the union, so reading lVal below serves both.
        // The error index 0 refers to the single entry in rgvarg.
        if (value.vt != VT_I4 && value.vt != VT_UI4) {
            if (argError) *argError = 0;
            return DISP_E_TYPEMISMATCH;
        }
        return set_hPal(static_cast<OLE_HANDLE>(value.lVal));
    }
    if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;

    // Type needs its own SHORT because get_Type writes 16 bits. The other getters write 32 and can
    // share value.
    LONG value = 0;
    SHORT type = 0;
    switch (id) {
    case DISPID_PICT_HANDLE: get_Handle(reinterpret_cast<OLE_HANDLE*>(&value)); break;
    case DISPID_PICT_HPAL: get_hPal(reinterpret_cast<OLE_HANDLE*>(&value)); break;
    case DISPID_PICT_TYPE: get_Type(&type); break;
    case DISPID_PICT_WIDTH: get_Width(&value); break;
    case DISPID_PICT_HEIGHT: get_Height(&value); break;
    default: return DISP_E_MEMBERNOTFOUND;
    }
    // A caller that wants no result may pass null. The variant is overwritten without being
    // cleared, so it must not hold anything that needs freeing.
    if (result) {
        if (id == DISPID_PICT_TYPE) {
            result->vt = VT_I2;
            result->iVal = type;
        } else {
            result->vt = VT_I4;
            result->lVal = value;
        }
    }
    return S_OK;
}

} // namespace vx

// Ownership passes when the PictureHandle is built. An E_INVALIDARG return leaves the handle with
// the caller, but if the final QueryInterface fails with own set, the handle is deleted along with
// the object.
HRESULT OleCreatePictureIndirect(PICTDESC* desc, REFIID iid, BOOL own, void** picture) {
    using namespace vx;
    if (!picture) return E_POINTER;
    *picture = nullptr;
    PictureContent content;
    if (desc) {
        if (desc->cbSizeofstruct < sizeof(UINT) * 2) return E_INVALIDARG;
        // A picType of 0xFFFFFFFF narrows to -1 and ends in the default case, so an uninitialised
        // picture comes from a null desc alone. PICTYPE_ENHMETAFILE is refused there too.
        content.type = static_cast<SHORT>(desc->picType);
        switch (content.type) {
        case PICTYPE_NONE: break;
        case PICTYPE_BITMAP: {
            BITMAP bm{};
            // Also checks the handle: one that is not a bitmap yields no data and is refused
            // before anything takes ownership.
            if (!GetObjectA(desc->bmp.hbitmap, sizeof bm, &bm)) return E_INVALIDARG;
            content.handle = PictureHandle(PICTYPE_BITMAP, desc->bmp.hbitmap, own != FALSE);
            content.palette = desc->bmp.hpal;
            content.himetric = {PixelsToHimetric(bm.bmWidth), PixelsToHimetric(bm.bmHeight)};
            break;
        }
        case PICTYPE_ICON: {
            const SIZE size = GetIconSize(desc->icon.hicon);
            if (size.cx == 0) return E_INVALIDARG;
            content.handle = PictureHandle(PICTYPE_ICON, desc->icon.hicon, own != FALSE);
            content.himetric = {PixelsToHimetric(size.cx), PixelsToHimetric(size.cy)};
            break;
        }
        case PICTYPE_METAFILE: {
            // With a null buffer the call returns the size needed, so 0 means the handle is not a
            // usable metafile.
            if (GetMetaFileBitsEx(desc->wmf.hmeta, 0, nullptr) == 0) return E_INVALIDARG;
            content.handle = PictureHandle(PICTYPE_METAFILE, desc->wmf.hmeta, own != FALSE);
            content.himetric = {desc->wmf.xExt, desc->wmf.yExt};
            // Without a placeable header the extents, in HIMETRIC, are the frame.
            content.frame = {{0, 0, desc->wmf.xExt, desc->wmf.yExt}, 2540};
            break;
        }
        default: return E_INVALIDARG;
        }
    }
    PictureObject* object = PictureObject::Create(std::move(content));
    const HRESULT hr = object->QueryInterface(iid, picture);
    // Create gave one reference and a successful QueryInterface a second. Dropping the first
    // leaves the caller's, or deletes the object if iid was not supported.
    object->Release();
    return hr;
}
