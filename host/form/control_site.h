// The site a hosted control lives in: its client site, control site and in-place site, the
// ambient properties (through IDispatch) and the trace hook that reports the control's calls
// into its container while `trace NAME on` is in force.
#pragma once

#include <ostream>
#include <string>

#include "com/object.h"
#include "form/ambients.h"
#include "ole/control_site.h"
#include "ole/inplace.h"
#include "ole/site_trace.h"

namespace vxhost {

class ControlSite final
    : public vx::ComObject<ControlSite, IOleClientSite, IOleControlSite, IOleInPlaceSite, IDispatch, IVxSiteTrace> {
public:
    ControlSite(std::string name, std::ostream& out, HWND form);

    Ambients& ambients() { return ambients_; }
    void SetTracing(bool on) { tracing_ = on; }
    // The control's place on the form.
    void SetRect(const RECT& rect) { rect_ = rect; }
    const RECT& rect() const { return rect_; }

    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
    // A form's controls are embedded, never linked: no moniker names them.
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override;
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleControlSite
    HRESULT STDMETHODCALLTYPE OnControlInfoChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE LockInPlaceActive(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetExtendedControl(IDispatch** control) override;
    // The controls keep their own coordinates; nothing on the form needs them in HIMETRIC.
    HRESULT STDMETHODCALLTYPE TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE OnFocus(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ShowPropertyFrame() override { return E_NOTIMPL; }

    // IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    // The form has no frame or document windows of its own to share.
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                               RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) override;
    // The form neither scrolls nor keeps an undo state.
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT position) override;

    // IDispatch: the ambient properties.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;

    // IVxSiteTrace
    void STDMETHODCALLTYPE OnModified() override { Trace("modified"); }
    void STDMETHODCALLTYPE OnLayout() override { Trace("layout"); }
    void STDMETHODCALLTYPE OnInvalidate(BOOL erase) override {
        Trace(erase ? "invalidate erase=1" : "invalidate erase=0");
    }
    void STDMETHODCALLTYPE OnNotify(DISPID id) override { Trace("notify " + std::to_string(id)); }
    void STDMETHODCALLTYPE OnControlInfo() override { Trace("controlinfo"); }

private:
    void Trace(const std::string& what);

    std::string name_;
    std::ostream& out_;
    HWND form_;
    Ambients ambients_;
    RECT rect_ = {};
    bool tracing_ = false;
};

}  // namespace vxhost
