/*
 * Keeps one counted reference to an OLE picture object, or none, and draws it. The create
 * functions fill a PICTDESC and share one helper that swaps the new picture in, while the setters
 * adopt an existing object. Release nulls the pointer, so calling it again, or from the
 * destructor, does nothing more.
 */
#include "framework/pictholder.h"

CPictureHolder::~CPictureHolder() { Release(); }

void CPictureHolder::Release() {
    if (m_pPict) {
        m_pPict->Release();
        m_pPict = nullptr;
    }
}

namespace {

BOOL Create(CPictureHolder& holder, PICTDESC& description, BOOL own) {
    IPicture* picture = nullptr;
    if (FAILED(OleCreatePictureIndirect(&description, uuidof<IPicture>(), own, reinterpret_cast<void**>(&picture))))
        return FALSE;
    // The old picture goes only once the new one exists, so a failed creation leaves the holder as
    // it was.
    holder.Release();
    holder.m_pPict = picture;
    return TRUE;
}

}  // namespace

BOOL CPictureHolder::CreateEmpty() {
    PICTDESC description{};
    description.cbSizeofstruct = sizeof(PICTDESC);
    description.picType = PICTYPE_NONE;
    return Create(*this, description, FALSE);
}

BOOL CPictureHolder::CreateFromBitmap(HBITMAP bitmap, HPALETTE palette, BOOL transferOwnership) {
    PICTDESC description{};
    description.cbSizeofstruct = sizeof(PICTDESC);
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    description.bmp.hpal = palette;
    return Create(*this, description, transferOwnership);
}

BOOL CPictureHolder::CreateFromIcon(HICON icon, BOOL transferOwnership) {
    PICTDESC description{};
    description.cbSizeofstruct = sizeof(PICTDESC);
    description.picType = PICTYPE_ICON;
    description.icon.hicon = icon;
    return Create(*this, description, transferOwnership);
}

SHORT CPictureHolder::GetType() const {
    if (!m_pPict) return PICTYPE_UNINITIALIZED;
    SHORT type = PICTYPE_UNINITIALIZED;
    m_pPict->get_Type(&type);
    return type;
}

IDispatch* CPictureHolder::GetPictureDispatch() const {
    if (!m_pPict) return nullptr;
    IDispatch* dispatch = nullptr;
    m_pPict->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    return dispatch;
}

void CPictureHolder::SetPictureDispatch(IDispatch* picture) {
    IPicture* held = nullptr;
    if (picture) picture->QueryInterface(uuidof<IPicture>(), reinterpret_cast<void**>(&held));
    // Released after the query, so the new reference keeps the object alive if it is the one
    // already held. An object without IPicture leaves the holder empty.
    Release();
    m_pPict = held;
}

void CPictureHolder::SetPicture(IPicture* picture) {
    // Must precede Release, which could otherwise drop the last reference when the same picture is
    // set again.
    if (picture) picture->AddRef();
    Release();
    m_pPict = picture;
}

void CPictureHolder::Render(HDC dc, const RECT& rect, const RECT& bounds) const {
    if (!m_pPict) return;
    // Sizes are in 0.01 mm. A picture 1270 high is read from y = 1270 with a height of -1270,
    // which covers it down to 0.
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    m_pPict->get_Width(&width);
    m_pPict->get_Height(&height);
    // The source rectangle runs bottom-up in HIMETRIC, so the picture lands upright.
    m_pPict->Render(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, height, width,
                    -height, &bounds);
}
