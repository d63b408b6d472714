#include "framework/pictholder.h"

#include "framework/cdc.h"

BOOL CPictureHolder::CreateEmpty() {
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_NONE;
    m_pPict.Reset();
    return SUCCEEDED(OleCreatePictureIndirect(&desc, IID_IPicture, FALSE, m_pPict.PutVoid()));
}

BOOL CPictureHolder::CreateFromBitmap(HBITMAP bitmap, HPALETTE palette, BOOL transferOwnership) {
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap;
    desc.bmp.hpal = palette;
    m_pPict.Reset();
    return SUCCEEDED(OleCreatePictureIndirect(&desc, IID_IPicture, transferOwnership, m_pPict.PutVoid()));
}

SHORT CPictureHolder::GetType() const {
    SHORT type = PICTYPE_UNINITIALIZED;
    if (m_pPict && FAILED(m_pPict->get_Type(&type))) return PICTYPE_UNINITIALIZED;
    return type;
}

IPictureDisp* CPictureHolder::GetPictureDispatch() const {
    IPictureDisp* picture = nullptr;
    if (m_pPict) m_pPict->QueryInterface(IID_IPictureDisp, reinterpret_cast<void**>(&picture));
    return picture;
}

void CPictureHolder::SetPictureDispatch(IPictureDisp* picture) {
    ComPtr<IPicture> held;
    if (picture) picture->QueryInterface(IID_IPicture, held.PutVoid());
    m_pPict = held;
}

void CPictureHolder::Render(CDC* pdc, const RECT& rcRender, const RECT& rcWBounds) const {
    if (!m_pPict) return;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    m_pPict->get_Width(&width);
    m_pPict->get_Height(&height);
    // The source is measured upwards from the bottom: the whole picture upright.
    m_pPict->Render(pdc->GetSafeHdc(), rcRender.left, rcRender.top, rcRender.right - rcRender.left,
                    rcRender.bottom - rcRender.top, 0, height, width, -height, &rcWBounds);
}
