/*
 * Answers the calls a hosted control makes to its site. It offers the form's window, one rectangle
 * and the ambient properties, and declines a container, an extended control, monikers and type
 * information.
 */
#include "form/control_site.h"

namespace vxhost {

// ambients_ reads name_ because the parameter has been moved from by then, so name_ must be
// declared first.
ControlSite::ControlSite(std::string name, std::ostream& out, HWND form)
    : name_(std::move(name)), out_(out), form_(form), ambients_(name_) {}

HRESULT ControlSite::GetContainer(IOleContainer** container) {
    if (!container) return E_POINTER;
    *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT ControlSite::GetExtendedControl(IDispatch** control) {
    if (!control) return E_POINTER;
    *control = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = form_;
    return S_OK;
}

HRESULT ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                      RECT* clip, OLEINPLACEFRAMEINFO* info) {
    // `info` is optional; the rectangle serves as both position and clip.
    if (!frame || !document || !position || !clip) return E_POINTER;
    *frame = nullptr;
    *document = nullptr;
    *position = rect_;
    *clip = rect_;
    if (info) {
        info->fMDIApp = FALSE;
        info->hwndFrame = form_;
        info->haccel = nullptr;
        info->cAccelEntries = 0;
    }
    return S_OK;
}

HRESULT ControlSite::OnPosRectChange(LPCRECT position) {
    if (!position) return E_POINTER;
    // The control's request is accepted as it is, and GetWindowContext reports it from then on.
    rect_ = *position;
    return S_OK;
}

HRESULT ControlSite::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT ControlSite::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return DISP_E_UNKNOWNNAME; }

// Ambients are read-only here and reached by DISPID alone. The flag is tested as a bit because
// callers may combine it with DISPATCH_METHOD.
HRESULT ControlSite::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) {
    if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    const vx::Variant* value = ambients_.Find(id);
    if (!value) return DISP_E_MEMBERNOTFOUND;
    if (!result) return S_OK;
    // VariantCopy clears its target first, so an uninitialized `result` must be made empty
    // beforehand.
    VariantInit(result);
    return VariantCopy(result, const_cast<VARIANT*>(value->Get()));
}

void ControlSite::Trace(const std::string& what) {
    if (tracing_) out_ << "trace " << name_ << ' ' << what << '\n';
}

}  // namespace vxhost
