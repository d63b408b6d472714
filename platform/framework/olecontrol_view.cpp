// Drawing the control into a device context the container gives: a metafile context asks for
// the control's metafile representation.
#include "framework/cdc.h"
#include "framework/olecontrol_parts.h"
#include "gdi/dc.h"

// Draws the control's content into the container's device context, choosing OnDrawMetafile for a
// metafile and OnDraw otherwise, and turns down colour sets and advise sinks, clearing their
// output pointers.
HRESULT COleControl::Parts::ViewObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdc, LPCRECTL bounds,
                                             LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
    if (!hdc || !bounds) return E_INVALIDARG;
    // The drawing code runs under the control's module state, not the caller's.
    AFX_MANAGE_STATE(owner->m_pModuleState);
    const RECT rect{bounds->left, bounds->top, bounds->right, bounds->bottom};
    CDC dc;
    dc.Attach(hdc);
    if (GetDeviceCaps(hdc, TECHNOLOGY) == DT_METAFILE) owner->OnDrawMetafile(&dc, rect);
    else owner->OnDraw(&dc, rect, rect);
    // The context belongs to the container, so it is parted from the wrapper before `dc` is
    // destroyed.
    dc.Detach();
    return S_OK;
}

HRESULT COleControl::Parts::ViewObject::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) {
    if (colors) *colors = nullptr;
    return E_NOTIMPL;
}

HRESULT COleControl::Parts::ViewObject::GetAdvise(DWORD*, DWORD*, IAdviseSink** sink) {
    if (sink) *sink = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}
