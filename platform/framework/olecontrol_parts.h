// The interface parts of COleControl: one small object per COM interface, each forwarding
// its IUnknown to the control's identity and its methods to the control.
#pragma once

#include "com/connection_point.h"
#include "framework/olecontrol.h"
#include "ole/classinfo.h"
#include "ole/view.h"

// Every part is a member of Parts; `owner` reaches the control.
#define VX_CONTROL_PART_IUNKNOWN                                                                     \
    HRESULT QueryInterface(REFIID iid, void** object) override { return owner->ExternalQueryInterface(iid, object); } \
    ULONG AddRef() override { return owner->ExternalAddRef(); }                                   \
    ULONG Release() override { return owner->ExternalRelease(); }

struct COleControl::Parts {
    explicit Parts(COleControl* control);

    // The interface for `iid` among the parts, or null.
    IUnknown* Find(REFIID iid);
    void NotifyViewChange();

    struct Dispatch final : IDispatch {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetTypeInfoCount(UINT* count) override;
        HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
        HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
        HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                       EXCEPINFO* exception, UINT* argError) override;
    } dispatch;

    struct Container final : IConnectionPointContainer {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
        HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
    } container;

    struct OleObject final : IOleObject {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT SetClientSite(IOleClientSite* site) override;
        HRESULT GetClientSite(IOleClientSite** site) override;
        HRESULT SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
        HRESULT Close(DWORD saveOption) override;
        HRESULT DoVerb(LONG verb, const MSG* msg, IOleClientSite* site, LONG index, HWND parent,
                       LPCRECT rect) override;
        HRESULT EnumVerbs(IEnumOLEVERB** verbs) override;
        HRESULT GetUserClassID(CLSID* clsid) override;
        HRESULT GetUserType(DWORD form, LPOLESTR* name) override;
        HRESULT SetExtent(DWORD aspect, const SIZEL* size) override;
        HRESULT GetExtent(DWORD aspect, SIZEL* size) override;
        HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;
    } oleObject;

    struct InPlaceObject final : IOleInPlaceObject {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetWindow(HWND* window) override;
        HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        HRESULT InPlaceDeactivate() override;
        HRESULT UIDeactivate() override;
        HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) override;
        HRESULT ReactivateAndUndo() override { return E_NOTIMPL; }
    } inPlaceObject;

    struct OleControl final : IOleControl {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetControlInfo(CONTROLINFO* info) override;
        HRESULT OnMnemonic(const MSG* msg) override;
        HRESULT OnAmbientPropertyChange(DISPID id) override;
        HRESULT FreezeEvents(BOOL) override { return S_OK; }
    } oleControl;

    struct PersistStreamInit final : IPersistStreamInit {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetClassID(CLSID* clsid) override;
        HRESULT IsDirty() override { return owner->m_bModified ? S_OK : S_FALSE; }
        HRESULT Load(IStream* stream) override;
        HRESULT Save(IStream* stream, BOOL clearDirty) override;
        HRESULT GetSizeMax(ULONGLONG*) override { return E_NOTIMPL; }
        HRESULT InitNew() override;
    } persistStreamInit;

    struct PersistPropertyBag final : IPersistPropertyBag {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetClassID(CLSID* clsid) override;
        HRESULT InitNew() override;
        HRESULT Load(IPropertyBag* bag, IErrorLog* log) override;
        HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;
    } persistPropertyBag;

    struct SpecifyPropertyPages final : ISpecifyPropertyPages {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetPages(CAUUID* pages) override;
    } specifyPropertyPages;

    struct PerPropertyBrowsing final : IPerPropertyBrowsing {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetDisplayString(DISPID id, BSTR* text) override;
        HRESULT MapPropertyToPage(DISPID id, CLSID* page) override;
        HRESULT GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) override;
        HRESULT GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) override;
    } perPropertyBrowsing;

    struct ViewObject final : IViewObject {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT Draw(DWORD aspect, LONG index, void* aspectInfo, void* targetDevice, HDC targetDC, HDC hdc,
                     LPCRECT bounds, LPCRECT windowBounds) override;
    } viewObject;

    struct ProvideClassInfo final : IProvideClassInfo {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT GetClassInfo(ITypeInfo** info) override;
    } provideClassInfo;

    vx::ConnectionPoint events;
    vx::ConnectionPoint propertyNotify;
};
