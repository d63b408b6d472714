// Drawing the control into a device context the container gives: a metafile context asks for
// the control's metafile representation.
#include "framework/cdc.h"
#include "framework/olecontrol_parts.h"
#include "gdi/dc.h"

HRESULT COleControl::Parts::ViewObject::Draw(DWORD aspect, LONG, void*, void*, HDC, HDC hdc, LPCRECT bounds,
                                             LPCRECT) {
    if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
    if (!hdc || !bounds) return E_INVALIDARG;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CDC dc;
    dc.Attach(hdc);
    if (GetDeviceCaps(hdc, TECHNOLOGY) == DT_METAFILE) owner->OnDrawMetafile(&dc, *bounds);
    else owner->OnDraw(&dc, *bounds, *bounds);
    dc.Detach();
    return S_OK;
}
