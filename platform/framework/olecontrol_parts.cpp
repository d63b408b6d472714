/*
 * Implements the COM interfaces a container uses to talk to a control, as part objects that belong
 * to one control and point back to it through owner. Find picks the part for an interface
 * identifier; the part's method then typically checks its out pointers, switches to the control's
 * module state and forwards to a virtual method or to the control's own state. Calls that may run
 * handlers hold a reference on the control until they return. Stream and property bag persistence
 * meet in LoadFrom and SaveTo, which both run the control's DoPropExchange. Deactivation goes from
 * UI-active to in-place active to inactive, and the site is told of each step.
 */
#include "framework/olecontrol_parts.h"

#include <cstring>

#include "com/bstr.h"
#include "com/task_memory.h"
#include "framework/archive_exception.h"
#include "framework/propexchange_bag.h"
#include "framework/propexchange_stream.h"
#include "ole/dispids.h"
#include "system/locale.h"
#include "system/resources.h"
#include "typelib/typeinfo.h"
#include "window/window.h"

namespace {

// The copy comes from the COM task allocator because the receiver of an out string frees it with
// CoTaskMemFree. The size includes the terminator: "Edit" needs 5 characters, and c_str() supplies
// the closing zero that memcpy takes along.
LPOLESTR TaskString(std::string_view ansi) {
    vx::OleString wide = WidenAnsi(ansi);
    auto* out = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
    std::memcpy(out, wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
    return out;
}

// Keeps the control alive for one call from outside: a handler may release it meanwhile.
class CallGuard {
public:
    // Declare the guard after AFX_MANAGE_STATE: locals are destroyed in reverse order, so a last
    // release here still runs the control's destructor under the control's module state.
    explicit CallGuard(COleControl* control) : control_(control) { control_->ExternalAddRef(); }
    // The control owns its parts, so after a last release the part whose method is running is gone
    // too. The return value is already computed by then; nothing may use owner once the guard has
    // ended.
    ~CallGuard() { control_->ExternalRelease(); }
    // A copy would release a reference it never took.
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

private:
    COleControl* control_;
};

}  // namespace

// The event point starts with IID_NULL because the event interface belongs to the derived control
// and is named through InitializeIIDs. FindConnectionPoint therefore compares with m_eventIID.
COleControl::Parts::Parts(COleControl* control)
    : events(&container, IID_NULL), propertyNotify(&container, uuidof<IPropertyNotifySink>()) {
    // The back pointers are plain and uncounted: the control owns the parts through m_parts, and a
    // counted pointer would keep it alive forever. A part added to Parts must be added to these
    // assignments as well.
    dispatch.owner = container.owner = oleObject.owner = inPlaceObject.owner = oleControl.owner = control;
    persistStreamInit.owner = persistStream.owner = persistPropertyBag.owner = specifyPropertyPages.owner = control;
    perPropertyBrowsing.owner = provideClassInfo.owner = viewObject.owner = control;
}

// Returns the part that serves an interface, or null for an unknown one, without adding a
// reference. IUnknown must give the same pointer on each query, since COM compares those pointers
// to decide whether two interfaces belong to one object; the dispatch part plays that role.
IUnknown* COleControl::Parts::Find(REFIID iid) {
    COleControl* control = dispatch.owner;
    if (iid == IID_IUnknown || iid == IID_IDispatch) return &dispatch;
    // The control's own dispatch interface is the same object as IDispatch. The pointer is null
    // until InitializeIIDs supplies it, hence the first test.
    if (control->m_dispatchIID && iid == *control->m_dispatchIID) return &dispatch;
    if (iid == uuidof<IConnectionPointContainer>()) return &container;
    if (iid == uuidof<IOleObject>()) return &oleObject;
    // IOleInPlaceObject derives from IOleWindow, so one part answers for both.
    if (iid == uuidof<IOleInPlaceObject>() || iid == uuidof<IOleWindow>()) return &inPlaceObject;
    if (iid == uuidof<IOleControl>()) return &oleControl;
    if (iid == uuidof<IPersistStreamInit>()) return &persistStreamInit;
    if (iid == uuidof<IPersistStream>()) return &persistStream;
    if (iid == uuidof<IPersistPropertyBag>()) return &persistPropertyBag;
    // The persistence interfaces all derive from IPersist, so several parts could answer; one is
    // fixed here to keep the answer the same each time.
    if (iid == uuidof<IPersist>()) return &persistStreamInit;
    if (iid == uuidof<ISpecifyPropertyPages>()) return &specifyPropertyPages;
    if (iid == uuidof<IPerPropertyBrowsing>()) return &perPropertyBrowsing;
    if (iid == uuidof<IProvideClassInfo>()) return &provideClassInfo;
    if (iid == uuidof<IViewObject>()) return &viewObject;
    return nullptr;
}

void COleControl::Parts::NotifyViewChange() {}

// --- IDispatch -----------------------------------------------------------------------------

HRESULT COleControl::Parts::Dispatch::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = owner->GetTypeInfoCount();
    return S_OK;
}

HRESULT COleControl::Parts::Dispatch::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    // Only index 0 can exist. A control that reports no type information gets the same error for
    // index 0, before its type library is asked for.
    if (index != 0 || owner->GetTypeInfoCount() == 0) return DISP_E_BADINDEX;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    ComPtr<ITypeLib> library;
    HRESULT hr = owner->GetTypeLib(lcid, library.Put());
    if (FAILED(hr)) return hr;
    return library->GetTypeInfoOfGuid(*owner->m_dispatchIID, info);
}

HRESULT COleControl::Parts::Dispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return owner->GetDispatchMap().GetIDsOfNames(names, count, ids);
}

HRESULT COleControl::Parts::Dispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                             VARIANT* result, EXCEPINFO* exception, UINT* argError) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    // A property setter or method can fire events, and a handler may drop the container's last
    // reference while the dispatch table is still working on the control.
    CallGuard guard(owner);
    return owner->GetDispatchMap().Invoke(owner, id, flags, params, result, exception, argError);
}

// --- IConnectionPointContainer -------------------------------------------------------------

HRESULT COleControl::Parts::Container::EnumConnectionPoints(IEnumConnectionPoints** points) {
    if (points) *points = nullptr;
    return E_NOTIMPL;
}

// Two points can be found: the control's events, once m_eventIID is set, and property
// notifications. The caller receives a reference of its own and must release it.
HRESULT COleControl::Parts::Container::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    Parts& parts = *owner->m_parts;
    vx::ConnectionPoint* found = nullptr;
    if (owner->m_eventIID && iid == *owner->m_eventIID) found = &parts.events;
    else if (iid == uuidof<IPropertyNotifySink>()) found = &parts.propertyNotify;
    if (!found) return CONNECT_E_NOCONNECTION;
    found->AddRef();
    *point = found;
    return S_OK;
}

// --- IOleObject ----------------------------------------------------------------------------

HRESULT COleControl::Parts::OleObject::SetClientSite(IOleClientSite* site) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    owner->m_pClientSite = ComPtr<IOleClientSite>(site);
    // The old site's ambient dispatch goes first, so a null site, or one without IDispatch, leaves
    // no stale source behind. The query may fail without harm to the call, because ambient
    // properties are optional.
    owner->m_pAmbientDispatch.Reset();
    if (site) site->QueryInterface(IID_IDispatch, owner->m_pAmbientDispatch.PutVoid());
    return S_OK;
}

HRESULT COleControl::Parts::OleObject::GetClientSite(IOleClientSite** site) {
    if (!site) return E_POINTER;
    *site = owner->m_pClientSite.CopyOut();
    return S_OK;
}

HRESULT COleControl::Parts::OleObject::Close(DWORD) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    // Closing only ends in-place activity, whatever save option is passed. The client site stays
    // connected until SetClientSite replaces it.
    owner->m_parts->inPlaceObject.InPlaceDeactivate();
    return S_OK;
}

HRESULT COleControl::Parts::OleObject::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT COleControl::Parts::OleObject::GetClipboardData(DWORD, IDataObject** data) {
    if (data) *data = nullptr;
    return E_NOTIMPL;
}

// Standard verbs are zero or negative, the control's own start at 1. Verb 0 (primary) activates
// without UI activation, -4 (UI activate) with it, and 1 falls through to DoOwnVerb. The site
// argument is ignored in favour of the one given to SetClientSite.
HRESULT COleControl::Parts::OleObject::DoVerb(LONG verb, MSG* msg, IOleClientSite*, LONG, HWND parent,
                                              LPCRECT rect) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE: return owner->ActivateInPlace(FALSE, parent, rect);
    case OLEIVERB_UIACTIVATE: return owner->ActivateInPlace(TRUE, parent, rect);
    case OLEIVERB_HIDE: return owner->m_parts->inPlaceObject.InPlaceDeactivate();
    // OLEIVERB_PROPERTIES is negative but is also handled by DoOwnVerb.
    default: return owner->DoOwnVerb(verb, msg, parent, rect);
    }
}

HRESULT COleControl::Parts::OleObject::EnumVerbs(IEnumOLEVERB** verbs) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    return owner->EnumerateVerbs(verbs);
}

HRESULT COleControl::Parts::OleObject::GetUserClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    owner->GetClassID(clsid);
    return S_OK;
}

HRESULT COleControl::Parts::OleObject::GetUserType(DWORD, LPOLESTR* name) {
    if (!name) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    char text[256];
    // LoadStringA returns the length without the terminator, and 0 when the string is missing, in
    // which case the caller gets an empty name and S_OK. At most 255 characters fit.
    int length = LoadStringA(owner->m_pModuleState->hInstance, owner->GetUserTypeNameID(), text, sizeof text);
    *name = TaskString(std::string_view(text, length > 0 ? static_cast<std::size_t>(length) : 0));
    return S_OK;
}

HRESULT COleControl::Parts::OleObject::SetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
    if (!size) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    // The control decides: an override of OnSetExtent that answers FALSE refuses the size, and the
    // container sees E_FAIL.
    return owner->OnSetExtent(size) ? S_OK : E_FAIL;
}

// A control that has asked for no size answers OLE_E_BLANK; the container picks one.
HRESULT COleControl::Parts::OleObject::GetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
    if (!size) return E_POINTER;
    // The separate flag tells "never set" from an extent whose numbers happen to be zero.
    if (!owner->m_bExtentSet) return static_cast<HRESULT>(0x80040007);  // OLE_E_BLANK
    *size = SIZEL{owner->m_cxExtent, owner->m_cyExtent};
    return S_OK;
}

HRESULT COleControl::Parts::OleObject::Advise(IAdviseSink*, DWORD* connection) {
    if (connection) *connection = 0;
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleControl::Parts::OleObject::EnumAdvise(IEnumSTATDATA** advises) {
    if (advises) *advises = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleControl::Parts::OleObject::GetMiscStatus(DWORD, DWORD* status) {
    if (!status) return E_POINTER;
    *status = owner->GetMiscStatus();
    return S_OK;
}

// --- IOleInPlaceObject ---------------------------------------------------------------------

HRESULT COleControl::Parts::InPlaceObject::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = owner->m_hWnd;
    return owner->m_hWnd ? S_OK : E_FAIL;
}

// Steps down in order: UI state, then window, then the in-place flag, then the site. The flag is
// cleared before the site is told, so a site that calls back into this method returns at the first
// test. Without a site the control still deactivates.
HRESULT COleControl::Parts::InPlaceObject::InPlaceDeactivate() {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    // The site may release the control from within its notification.
    CallGuard guard(owner);
    if (!owner->m_bInPlaceActive) return S_OK;
    UIDeactivate();
    owner->DestroyControlWindow();
    owner->m_bInPlaceActive = FALSE;
    ComPtr<IOleInPlaceSite> site;
    if (owner->m_pClientSite) owner->m_pClientSite->QueryInterface(uuidof<IOleInPlaceSite>(), site.PutVoid());
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT COleControl::Parts::InPlaceObject::UIDeactivate() {
    // This comes before the UI-active test because a pending activation exists while the control
    // is not yet UI-active. Left set, it would let a later button release UI-activate a control
    // that was just deactivated.
    owner->m_bPendingUIActivation = FALSE;
    if (!owner->m_bUIActive) return S_OK;
    owner->m_bUIActive = FALSE;
    ComPtr<IOleInPlaceSite> site;
    if (owner->m_pClientSite) owner->m_pClientSite->QueryInterface(uuidof<IOleInPlaceSite>(), site.PutVoid());
    // FALSE tells the site that there is no undo state to keep.
    if (site) site->OnUIDeactivate(FALSE);
    return S_OK;
}

// The rectangle is in the coordinates of the container's window, while MoveWindow wants a size:
// left 10, top 20, right 110, bottom 70 becomes a 100 by 50 window at 10, 20.
HRESULT COleControl::Parts::InPlaceObject::SetObjectRects(LPCRECT position, LPCRECT) {
    if (!position) return E_POINTER;
    // A window that cannot take the new size keeps its place and size, and so does the control.
    if (owner->m_hWnd && !::MoveWindow(owner->m_hWnd, position->left, position->top, position->right - position->left,
                                       position->bottom - position->top, TRUE))
        return E_OUTOFMEMORY;
    owner->m_rcPos = *position;
    return S_OK;
}

// --- IOleControl ---------------------------------------------------------------------------

HRESULT COleControl::Parts::OleControl::GetControlInfo(CONTROLINFO* info) {
    if (!info) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    owner->OnGetControlInfo(info);
    return S_OK;
}

HRESULT COleControl::Parts::OleControl::OnMnemonic(MSG* msg) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    owner->OnMnemonic(msg);
    return S_OK;
}

HRESULT COleControl::Parts::OleControl::OnAmbientPropertyChange(DISPID id) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    owner->OnAmbientPropertyChange(id);
    return S_OK;
}

// --- Persistence ---------------------------------------------------------------------------

HRESULT COleControl::Parts::PersistStreamInit::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    owner->GetClassID(clsid);
    return S_OK;
}

HRESULT COleControl::Parts::PersistStreamInit::InitNew() {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    owner->OnResetState();
    // Cleared after the reset, so whatever OnResetState marks as modified does not make a new
    // control look unsaved.
    owner->m_bModified = FALSE;
    return S_OK;
}

// Common end of both load paths. An archive exception becomes its HRESULT here, because C++
// exceptions must not cross a COM interface.
HRESULT COleControl::Parts::LoadFrom(CPropExchange& px) {
    COleControl* control = dispatch.owner;
    HRESULT hr = S_OK;
    // Loading does not reset first: what the set does not hold keeps the value it had.
    try {
        control->DoPropExchange(&px);
    } catch (const CArchiveException& error) {
        hr = error.m_hr;
    }
    // The conversion state lasts no longer than the exchange. Both flags are cleared after it,
    // since the exchange itself may set them.
    control->m_bConvertVBX = FALSE;
    control->m_bModified = FALSE;
    return hr;
}

// Pass FALSE for clearDirty when the save can still fail after the exchange, or when nothing is
// really being saved; the caller then clears the flag itself if it should.
void COleControl::Parts::SaveTo(CPropExchange& px, BOOL clearDirty) {
    COleControl* control = dispatch.owner;
    control->DoPropExchange(&px);
    if (clearDirty) control->m_bModified = FALSE;
}

HRESULT COleControl::Parts::PersistStreamInit::Load(IStream* stream) {
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    std::vector<vx::StoredProperty> stored;
    // The whole set is read into memory before the control sees any of it, so a stream that cannot
    // be read leaves the properties as they were.
    HRESULT hr = vx::ReadPropertySet(stream, stored);
    if (FAILED(hr)) return hr;
    CStreamPropExchange px(std::move(stored));
    return owner->m_parts->LoadFrom(px);
}

HRESULT COleControl::Parts::PersistStreamInit::Save(IStream* stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    CStreamPropExchange px;
    // The exchange only collects records in memory. The modified flag has to wait for
    // WritePropertySet to succeed, or a failed write would leave unsaved changes marked as saved.
    owner->m_parts->SaveTo(px, FALSE);
    HRESULT hr = vx::WritePropertySet(stream, px.Records());
    if (SUCCEEDED(hr) && clearDirty) owner->m_bModified = FALSE;
    return hr;
}

// The exact size: the set is encoded once to measure it.
HRESULT COleControl::Parts::PersistStreamInit::GetSizeMax(ULARGE_INTEGER* size) {
    if (!size) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CStreamPropExchange px;
    // Measuring is not saving, so the modified flag must survive.
    owner->m_parts->SaveTo(px, FALSE);
    size->QuadPart = vx::EncodePropertySet(px.Records()).size();
    return S_OK;
}

HRESULT COleControl::Parts::PersistPropertyBag::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    owner->GetClassID(clsid);
    return S_OK;
}

// Shares the stream part's reset, so a new control starts in the same state whichever persistence
// interface the container chose.
HRESULT COleControl::Parts::PersistPropertyBag::InitNew() { return owner->m_parts->persistStreamInit.InitNew(); }
HRESULT COleControl::Parts::PersistPropertyBag::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    CPropbagPropExchange px(bag, log, TRUE);
    return owner->m_parts->LoadFrom(px);
}

// Every property is written, defaults included, whatever `saveAll` asks.
HRESULT COleControl::Parts::PersistPropertyBag::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    CallGuard guard(owner);
    CPropbagPropExchange px(bag, nullptr, FALSE);
    // Unlike the stream Save, no separate write step follows the exchange, so SaveTo can clear the
    // flag directly.
    owner->m_parts->SaveTo(px, clearDirty);
    return S_OK;
}

// --- Design time ---------------------------------------------------------------------------

HRESULT COleControl::Parts::SpecifyPropertyPages::GetPages(CAUUID* pages) {
    if (!pages) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    std::vector<CLSID> ids = owner->GetPropPageIDs();
    pages->cElems = static_cast<ULONG>(ids.size());
    // The caller frees this array with CoTaskMemFree. Two pages take 32 bytes, at 16 bytes a GUID.
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID) * ids.size()));
    std::copy(ids.begin(), ids.end(), pages->pElems);
    return S_OK;
}

HRESULT COleControl::Parts::PerPropertyBrowsing::GetDisplayString(DISPID id, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    std::string display;
    // S_FALSE passes a SUCCEEDED test, so a caller has to compare with S_OK or look for the null
    // text.
    if (!owner->OnGetDisplayString(id, display)) return S_FALSE;
    *text = SysAllocStringFromAnsi(display);
    return S_OK;
}

HRESULT COleControl::Parts::PerPropertyBrowsing::MapPropertyToPage(DISPID id, CLSID* page) {
    if (!page) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    // The virtual method reports whether the page is optional, but this interface has no way to
    // pass that on, so the value is dropped.
    BOOL optional = FALSE;
    return owner->OnMapPropertyToPage(id, page, &optional) ? S_OK : static_cast<HRESULT>(0x80040001);  // PERPROP_E_NOPAGEAVAILABLE
}

// Fills two parallel arrays: the cookie at an index is what the container hands to
// GetPredefinedValue when the string at that index is chosen. The arrays and each string are task
// memory that the caller frees.
HRESULT COleControl::Parts::PerPropertyBrowsing::GetPredefinedStrings(DISPID id, CALPOLESTR* strings,
                                                                      CADWORD* cookies) {
    if (!strings || !cookies) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    std::vector<std::string> texts;
    std::vector<DWORD> values;
    *strings = CALPOLESTR{0, nullptr};
    *cookies = CADWORD{0, nullptr};
    // Both results are already empty here, so a control without predefined strings leaves the
    // caller nothing to free.
    if (!owner->OnGetPredefinedStrings(id, texts, values)) return S_FALSE;
    strings->cElems = cookies->cElems = static_cast<ULONG>(texts.size());
    strings->pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(sizeof(LPOLESTR) * texts.size()));
    cookies->pElems = static_cast<DWORD*>(CoTaskMemAlloc(sizeof(DWORD) * texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        strings->pElems[i] = TaskString(texts[i]);
        // The number of strings sets the length of both arrays: three strings with cookies 7 and 9
        // give 7, 9, 0, and surplus cookies are ignored.
        cookies->pElems[i] = i < values.size() ? values[i] : 0;
    }
    return S_OK;
}

HRESULT COleControl::Parts::PerPropertyBrowsing::GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) {
    if (!value) return E_POINTER;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    return owner->OnGetPredefinedValue(id, cookie, value) ? S_OK : E_FAIL;
}

HRESULT COleControl::Parts::ProvideClassInfo::GetClassInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    AFX_MANAGE_STATE(owner->m_pModuleState);
    ComPtr<ITypeLib> library;
    // The interface passes no locale, so the user's default one selects the library.
    HRESULT hr = owner->GetTypeLib(GetUserDefaultLCID(), library.Put());
    if (FAILED(hr)) return hr;
    CLSID clsid;
    owner->GetClassID(&clsid);
    // Looks up the control's class by its class identifier, whereas Dispatch::GetTypeInfo looks up
    // its dispatch interface in the same library.
    return library->GetTypeInfoOfGuid(clsid, info);
}
