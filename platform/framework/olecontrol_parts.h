// The interface parts of COleControl: one small object per COM interface, each forwarding
// its IUnknown to the control's identity and its methods to the control.
#pragma once

#include "com/connection_point.h"
#include "framework/olecontrol.h"
#include "ole/classinfo.h"
#include "ole/view.h"

// Every part is a member of Parts; `owner` reaches the control.
#define VX_CONTROL_PART_IUNKNOWN                                                                   \
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {                     \
        return owner->ExternalQueryInterface(iid, object);                                             \
    }                                                                                                  \
    ULONG STDMETHODCALLTYPE AddRef() override { return owner->ExternalAddRef(); }                      \
    ULONG STDMETHODCALLTYPE Release() override { return owner->ExternalRelease(); }

// Holds the COM faces of a control as members, so that a client can hold an interface pointer to a
// part while the control remains one COM object. A call on a part runs through its `owner`:
// reference counting and QueryInterface go to the control's External methods, the rest to the
// control's state or to a sibling part. Find turns an interface id into one of these members.
// Short answers that need no state, such as refusals, stand in the declarations. The persistence
// parts share the modified flag, which IsDirty reports and loading or saving may clear.
struct COleControl::Parts {
    // No part gives `owner` an initial value, so a part added to this struct must have it set
    // before its first call: even AddRef goes through it.
    explicit Parts(COleControl* control);

    // The interface for `iid` among the parts, or null.
    IUnknown* Find(REFIID iid);
    void NotifyViewChange();

    // Persistence: runs the control's exchange over a medium. Loading clears the modified flag
    // and the legacy-conversion flag afterwards; saving clears the modified flag on request.
    HRESULT LoadFrom(CPropExchange& px);
    void SaveTo(CPropExchange& px, BOOL clearDirty);

    struct Dispatch final : IDispatch {
        // A plain pointer, not a counted one. AddRef on a part lands on the control's count, so a
        // reference held by the control's own part would keep the control alive for good.
        COleControl* owner;
        // COM requires that a query for IUnknown give the same pointer whichever interface it is
        // made on. A part that answered or counted for itself would break that identity.
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
        HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
        HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                                DISPID* ids) override;
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO* exception, UINT* argError) override;
    } dispatch;

    struct Container final : IConnectionPointContainer {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
        HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
    } container;

    struct OleObject final : IOleObject {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
        HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
        // The names are meant for the title of an object's own editing window. Neither is kept,
        // and S_OK lets a container that always makes this call carry on.
        HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
        // A control is embedded, never linked: it has no moniker.
        HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
        // It is made and kept through its persistence interfaces, not through data transfer.
        HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject** data) override;
        // OLE keeps zero and the negative verbs for its predefined actions. Positive numbers
        // belong to the control; DoOwnVerb counts them from 1.
        HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, MSG* msg, IOleClientSite* site, LONG index, HWND parent,
                                         LPCRECT rect) override;
        HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override;
        // Nothing of it is cached from elsewhere: it is always up to date.
        HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
        // S_OK means up to date; S_FALSE would tell the container to call Update.
        HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override;
        HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* name) override;
        // By OLE's rule both extents are in HIMETRIC, hundredths of a millimetre, not pixels: one
        // inch is 2540.
        HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
        HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
        // Changes reach the container through the site (IVxSiteTrace, IPropertyNotifySink and
        // repaint requests), not through advise sinks.
        HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD* connection) override;
        // No advise sink is held, so whatever token comes in is reported as unknown.
        HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return OLE_E_NOCONNECTION; }
        HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advises) override;
        HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
        // The control draws in its own colours and the system's.
        HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    } oleObject;

    // The way back from ActivateInPlace. UI activity lies inside in-place activity: UIDeactivate
    // ends only the inner state, InPlaceDeactivate the outer one and with it the inner.
    struct InPlaceObject final : IOleInPlaceObject {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
        HRESULT STDMETHODCALLTYPE UIDeactivate() override;
        // Both rectangles are in client coordinates of the container's window, as OLE defines
        // them, the same space a child window is placed in.
        HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
        HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }
    } inPlaceObject;

    struct OleControl final : IOleControl {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
        HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* msg) override;
        // DISPID_UNKNOWN as `id` means that several ambient properties may have changed, so it
        // can't be read as the name of one.
        HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) override;
        HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override { return S_OK; }
    } oleControl;

    // A container starts a control with either InitNew, for a fresh one, or Load, for a stored
    // one, not with both.
    struct PersistStreamInit final : IPersistStreamInit {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
        // S_FALSE is a success code too. Callers must compare with S_OK, since SUCCEEDED would
        // take an unmodified control for a modified one.
        HRESULT STDMETHODCALLTYPE IsDirty() override { return owner->m_bModified ? S_OK : S_FALSE; }
        HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
        HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) override;
        HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;
        HRESULT STDMETHODCALLTYPE InitNew() override;
    } persistStreamInit;

    // OleSaveToStream's and OleLoadFromStream's interface: IPersistStreamInit's methods but
    // InitNew, answered by that part.
    struct PersistStream final : IPersistStream {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override { return StreamInit().GetClassID(clsid); }
        HRESULT STDMETHODCALLTYPE IsDirty() override { return StreamInit().IsDirty(); }
        HRESULT STDMETHODCALLTYPE Load(IStream* stream) override { return StreamInit().Load(stream); }
        HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) override {
            return StreamInit().Save(stream, clearDirty);
        }
        HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override { return StreamInit().GetSizeMax(size); }
        // Goes through the control to the sibling part, so both stream interfaces have one
        // implementation and one stored format. It needs `m_parts` to be set, which makes it
        // unusable while Parts is still being constructed.
        PersistStreamInit& StreamInit() const { return owner->m_parts->persistStreamInit; }
    } persistStream;

    struct PersistPropertyBag final : IPersistPropertyBag {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
        HRESULT STDMETHODCALLTYPE InitNew() override;
        HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) override;
        // `saveAll` asks for properties at their default values as well; without it these may be
        // left out of the bag.
        HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;
    } persistPropertyBag;

    struct SpecifyPropertyPages final : ISpecifyPropertyPages {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) override;
    } specifyPropertyPages;

    // Serves property browsers, one property at a time. The last two methods form a pair:
    // GetPredefinedStrings gives parallel arrays of texts and cookies, and the cookie at the index
    // the user chose goes back to GetPredefinedValue to get the value itself.
    struct PerPropertyBrowsing final : IPerPropertyBrowsing {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetDisplayString(DISPID id, BSTR* text) override;
        HRESULT STDMETHODCALLTYPE MapPropertyToPage(DISPID id, CLSID* page) override;
        HRESULT STDMETHODCALLTYPE GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) override;
        HRESULT STDMETHODCALLTYPE GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) override;
    } perPropertyBrowsing;

    // Lets a container draw the control into a device context of its own, for which the control
    // needs neither a window nor to be active.
    struct ViewObject final : IViewObject {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* targetDevice,
                                       HDC targetDC, HDC hdc, LPCRECTL bounds, LPCRECTL windowBounds,
                                       BOOL(STDMETHODCALLTYPE* shouldContinue)(ULONG_PTR), ULONG_PTR context) override;
        // The control draws with the palette of the device context it is given, at once.
        HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) override;
        // No frozen picture is kept: Draw paints the state the control has at the time of the
        // call.
        HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
        // As for IOleObject: the site hears of changes, advise sinks do not.
        HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return OLE_E_ADVISENOTSUPPORTED; }
        HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink** sink) override;
    } viewObject;

    struct ProvideClassInfo final : IProvideClassInfo {
        COleControl* owner;
        VX_CONTROL_PART_IUNKNOWN
        HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override;
    } provideClassInfo;

    // Both connection points are held by value and so live exactly as long as the parts around
    // them.
    vx::ConnectionPoint events;
    vx::ConnectionPoint propertyNotify;
};
