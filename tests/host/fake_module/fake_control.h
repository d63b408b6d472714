// The fake control: enough of an OLE control for the host's tests to create it through the
// registry, site it, size it, activate it in place with a window, read and assign its
// properties, receive its events (the messages its window gets among them), route its
// mnemonic and trace its calls into the site, without the real control's behaviour.
#pragma once

#include <memory>
#include <string>

#include "com/connection_point.h"
#include "com/object.h"
#include "ole/classinfo.h"
#include "ole/control_site.h"
#include "ole/inplace.h"
#include "ole/control_internals.h"
#include "ole/persist.h"
#include "typelib/typeinfo.h"
#include "window/accelerator.h"
#include "fake_window.h"

namespace fake {

// QueryInterface and the reference count are not declared here; they come from vx::ComObject,
// which is given the list of interfaces.
class FakeControl final
    : public vx::ComObject<FakeControl, IDispatch, IOleObject, IOleControl, IOleInPlaceObject, IPersistStreamInit,
                           IProvideClassInfo, vx::ConnectionPointContainer, IVxControlInspect> {
public:
    explicit FakeControl(ComPtr<ITypeLib> library);

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    // Leaves an active control as it is: the window goes in InPlaceDeactivate or with the control.
    HRESULT STDMETHODCALLTYPE Close(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    // Activates in place for the show and in-place verbs and refuses others with E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT rect) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override { return GetClassID(clsid); }
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
    // No advise connection is ever made, which is why Unadvise has none to find.
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return OLE_E_NOCONNECTION; }
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD* status) override;
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleControl
    // Alt with the caption's "&" character, when it has one.
    HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
    HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* msg) override;
    HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) override;
    // Accepted without effect: Fire does not look at any frozen state, so events keep coming.
    HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override { return S_OK; }

    // IOleInPlaceObject
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
    // There is no separate UI-active state to leave, so the window and active_ stay unchanged.
    HRESULT STDMETHODCALLTYPE UIDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }

    // IPersistStreamInit
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
    // S_FALSE is a success code, so a caller must compare with S_OK; SUCCEEDED is true for both
    // answers.
    HRESULT STDMETHODCALLTYPE IsDirty() override { return modified_ ? S_OK : S_FALSE; }
    // State cannot be streamed in or out, so a new control is prepared through InitNew.
    HRESULT STDMETHODCALLTYPE Load(IStream*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Save(IStream*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InitNew() override;

    // IProvideClassInfo
    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override;

    // IVxControlInspect
    HRESULT STDMETHODCALLTYPE GetState(VXCONTROLSTATE* state) override;

private:
    // Expects a result that is already initialised, as Invoke leaves it.
    HRESULT GetValue(DISPID id, VARIANT& result);
    // The exception pointer may be null; the error code is then returned without its details.
    HRESULT PutValue(DISPID id, const VARIANT& value, EXCEPINFO* exception);
    void Changed(DISPID id);
    void Click();
    // Takes arguments in declared order, the reverse of what IDispatch::Invoke receives.
    void Fire(DISPID id, std::span<VARIANT> argsInOrder);
    std::string Ambient(DISPID id);
    void ReportMessage(const std::string& description);

    // Kept for the control's whole life, since both type-information methods read from it.
    ComPtr<ITypeLib> library_;
    // Null until SetClientSite. Code that uses it asks for the interface it needs and copes when
    // there is none.
    ComPtr<IOleClientSite> site_;
    vx::ConnectionPoint events_;
    BStr caption_ = BStr::FromAnsi("Fake");
    // The high bit marks a system colour and the low byte is its index, here 15, the button face.
    // The cast is needed because the value does not fit a positive LONG.
    LONG backColor_ = static_cast<LONG>(0x8000000F);
    SHORT bevelWidth_ = 2;
    float zoomFactor_ = 1.0f;
    // Holds -1 until the first click, then what the QueryMethod handlers left. A handler that
    // writes True also leaves -1.
    SHORT lastCancel_ = -1;
    // Stays 0 until Alert has run.
    LONG lastAnswer_ = 0;
    VARIANT_BOOL lastCancelDisplay_ = VARIANT_FALSE;
    BStr lastDescription_;
    ComPtr<IDispatch> picture_;
    ComPtr<IDispatch> font_;
    // In hundredths of a millimetre at 96 pixels to the inch: 75 * 2540 / 96 is 1984.4 and 23 *
    // 2540 / 96 is 608.5, rounded to 1984 and 609.
    SIZEL extent_ = {1984, 609};  // 75 x 23 pixels: the size the fake asks for
    // Kept apart from window_, because activation without a parent makes no window.
    bool active_ = false;
    // Declared after events_, so it is destroyed first: messages that arrive while the window goes
    // down can still be fired.
    std::unique_ptr<FakeWindow> window_;
    struct AcceleratorDeleter {
        void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
    };
    // Removing the pointer from HACCEL makes unique_ptr store the handle itself. The deleter does
    // not run for a null handle, so an empty table needs no special case.
    std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorDeleter> accelerator_;
    // Set by Changed and not cleared afterwards, so the control stays dirty from its first change
    // on.
    bool modified_ = false;
};

}  // namespace fake
