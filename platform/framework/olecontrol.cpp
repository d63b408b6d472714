/*
 * Implements the base behaviour of a control: identity and lifetime, notifications to its
 * container, ambient properties, size, stock properties and their persistence. A text, colour or
 * font setter stores the value, sets the modified flag and runs the matching hook, which repaints
 * by default, and only then tells the property sinks. Events go through FireEvent to the connected
 * sinks, and property errors leave as a COleDispatchException from ThrowError. DoPropExchange
 * carries the persistent state both ways and writes text, colours and extent straight to the
 * fields, bypassing the setters.
 */
#include "framework/olecontrol.h"

#include "com/bstr.h"
#include "framework/olecontrol_parts.h"
#include "framework/propexchange_version.h"
#include "gdi/syscolors.h"
#include "ole/dispids.h"
#include "ole/site_trace.h"
#include "system/resources.h"
#include "window/message_box.h"
#include "window/paint.h"

namespace {

// HIMETRIC (0.01 mm) and pixels at the display's 96 dots per inch, rounded to nearest.
LONG PixelsToHimetric(int pixels) { return static_cast<LONG>((static_cast<long long>(pixels) * 2540 + 48) / 96); }
// Adds or subtracts half the divisor by sign, because integer division truncates towards zero. 10
// pixels become 265 HIMETRIC, and 265 * 96 + 1270 = 26710 gives 10 again; -265 gives -10.
int HimetricToPixels(LONG himetric) {
    long long scaled = static_cast<long long>(himetric) * 96;
    return static_cast<int>(scaled >= 0 ? (scaled + 1270) / 2540 : (scaled - 1270) / 2540);
}

// A missing string gives an empty result, and a text longer than the buffer is cut to fit.
std::string LoadResourceString(HINSTANCE module, UINT id) {
    char text[512];
    int length = LoadStringA(module, id, text, sizeof text);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace

// Remembers the module state current at construction. Later error texts and help paths come from
// it, whichever module is current by then.
COleControl::COleControl() : m_pModuleState(AfxGetModuleState()), m_parts(std::make_unique<Parts>(this)) {
    m_font.SetChangeHandler([this] { FontChangedNotification(); });
    ++m_pModuleState->objectCount;
}

COleControl::~COleControl() { --m_pModuleState->objectCount; }

IUnknown* COleControl::GetControllingUnknown() { return &m_parts->dispatch; }

HRESULT COleControl::ExternalQueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The parts are asked first, so an interface they supply takes precedence over an interface
    // map entry with the same ID.
    IUnknown* found = m_parts->Find(iid);
    if (!found) {
        for (const InterfaceMapEntry& entry : GetInterfaceMap()) {
            if (*entry.iid == iid) {
                found = entry.get(this);
                break;
            }
        }
    }
    if (!found) return E_NOINTERFACE;
    ExternalAddRef();
    *object = found;
    return S_OK;
}

ULONG COleControl::ExternalAddRef() { return ++m_refs; }

ULONG COleControl::ExternalRelease() {
    ULONG refs = --m_refs;
    if (refs == 0) {
        // Whatever the destructor does with references to itself must not delete it twice.
        m_refs = 1;
        delete this;
    }
    // Returns the local copy, because after the delete the member no longer exists.
    return refs;
}

// --- Container services --------------------------------------------------------------------

namespace {

// Reports to a site that implements IVxSiteTrace and does nothing for other sites or without one,
// so callers need no check of their own.
template <class Call>
void Trace(IOleClientSite* site, Call call) {
    if (!site) return;
    ComPtr<IVxSiteTrace> trace;
    if (SUCCEEDED(site->QueryInterface(uuidof<IVxSiteTrace>(), trace.PutVoid())) && trace) call(trace.Get());
}

}  // namespace

void COleControl::InvalidateControl(LPCRECT rect, BOOL erase) {
    Trace(m_pClientSite.Get(), [&](IVxSiteTrace* t) { t->OnInvalidate(erase); });
    // Without a window there is nothing for Windows to invalidate, so the view is reported as
    // changed as a whole; `rect` and `erase` play no part then.
    if (m_hWnd) ::InvalidateRect(m_hWnd, rect, erase);
    else m_parts->NotifyViewChange();
}

void COleControl::SetModifiedFlag(BOOL modified) {
    m_bModified = modified;
    // Only setting the flag is reported to the site; clearing it is silent.
    if (modified) Trace(m_pClientSite.Get(), [](IVxSiteTrace* t) { t->OnModified(); });
}

void COleControl::ReportLayoutPass() {
    Trace(m_pClientSite.Get(), [](IVxSiteTrace* t) { t->OnLayout(); });
}

void COleControl::BoundPropertyChanged(DISPID id) {
    Trace(m_pClientSite.Get(), [&](IVxSiteTrace* t) { t->OnNotify(id); });
    m_parts->propertyNotify.ForEachSink([&](IUnknown* sink) {
        ComPtr<IPropertyNotifySink> notify;
        if (SUCCEEDED(sink->QueryInterface(uuidof<IPropertyNotifySink>(), notify.PutVoid()))) notify->OnChanged(id);
    });
}

void COleControl::ControlInfoChanged() {
    Trace(m_pClientSite.Get(), [](IVxSiteTrace* t) { t->OnControlInfo(); });
    // Trace accepts a null site, but the call below would dereference it.
    if (!m_pClientSite) return;
    ComPtr<IOleControlSite> site;
    if (SUCCEEDED(m_pClientSite->QueryInterface(uuidof<IOleControlSite>(), site.PutVoid())) && site)
        site->OnControlInfoChanged();
}

void COleControl::ThrowError(SCODE scode, UINT descriptionId, UINT helpContext) {
    // The text is loaded from the control's own module, not from the one current on the thread.
    ThrowError(scode, LoadResourceString(m_pModuleState->hInstance, descriptionId).c_str(), helpContext);
}

void COleControl::ThrowError(SCODE scode, LPCSTR description, UINT helpContext) {
    // A help context of -1 means none was given and is passed on as 0.
    DWORD context = helpContext == static_cast<UINT>(-1) ? 0 : helpContext;
    throw COleDispatchException(scode, description ? description : "", context, m_pModuleState->helpFilePath,
                                std::string());
}

void COleControl::GetNotSupported() { ThrowError(CTL_E_GETNOTSUPPORTED, "Property is write-only"); }

void COleControl::SetNotSupported() { ThrowError(CTL_E_SETNOTSUPPORTED, "Property is read-only"); }

void COleControl::FireEvent(DISPID id, const vx::EventParams& params) {
    // A handler may release the control; it stays alive until the event is over.
    ExternalAddRef();
    // DISPPARAMS takes the last argument first: of FireError's seven arguments, the cancel flag
    // lands at index 0 and the number at index 6. All sinks get the same array, so a by-reference
    // value changed by one handler is what the next one sees.
    std::vector<VARIANT> reversed(params.args().rbegin(), params.args().rend());
    DISPPARAMS dispParams{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    m_parts->events.ForEachSink([&](IUnknown* sink) {
        ComPtr<IDispatch> dispatch;
        if (SUCCEEDED(sink->QueryInterface(IID_IDispatch, dispatch.PutVoid())) && dispatch)
            dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &dispParams, nullptr, nullptr, nullptr);
    });
    // May delete the control, so no member is used after it.
    ExternalRelease();
}

void COleControl::FireClick() { FireEvent(DISPID_CLICK, vx::EventParams()); }

void COleControl::FireError(SCODE scode, LPCSTR description, UINT helpId) {
    // FireEvent gives up its own reference on return, but the message box below still needs
    // m_hWnd. This second reference keeps the control alive until then.
    ExternalAddRef();
    // Keeps the low 16 bits of the code: 0x800A0182 gives 0x182, or 386.
    SHORT number = static_cast<SHORT>(HRESULT_CODE(scode));
    BStr text = BStr::FromAnsi(description ? description : "");
    // Detached because a handler may put another string in its place through the reference.
    // Whatever string is there after the event is shown and then freed below.
    BSTR descriptionArg = text.Detach();
    BStr source = BStr::FromAnsi("");
    BStr helpFile = BStr::FromAnsi(m_pModuleState->helpFilePath);
    VARIANT_BOOL cancelDisplay = VARIANT_FALSE;
    FireEvent(DISPID_ERROREVENT, vx::EventParams()
                                     .Short(number)
                                     .BstrRef(&descriptionArg)
                                     .Scode(HRESULT_CODE(scode))
                                     .Bstr(source.Get())
                                     .Bstr(helpFile.Get())
                                     .Long(static_cast<LONG>(helpId))
                                     .BoolRef(&cancelDisplay));
    // The flag starts as false, so the box appears unless a handler sets it; with no handler
    // connected it appears too.
    if (!cancelDisplay) MessageBoxA(m_hWnd, AnsiFromBstr(descriptionArg).c_str(), nullptr, MB_OK);
    SysFreeString(descriptionArg);
    ExternalRelease();
}

// --- Ambient properties --------------------------------------------------------------------

BOOL COleControl::GetAmbientProperty(DISPID id, VARTYPE vt, void* value) {
    // `value` must point to the type that goes with `vt`, as in the switch below: BOOL for
    // VT_BOOL, std::string for VT_BSTR and so on. It is written only when the result is TRUE, so
    // callers preset their default and may ignore the result.
    if (!m_pAmbientDispatch) return FALSE;
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (FAILED(m_pAmbientDispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr)))
        return FALSE;
    VARIANT converted;
    VariantInit(&converted);
    HRESULT hr = vt == VT_VARIANT ? VariantCopy(&converted, &result) : VariantChangeType(&converted, &result, 0, vt);
    // Cleared before the check, so a failed conversion does not leak what the container returned.
    VariantClear(&result);
    if (FAILED(hr)) return FALSE;
    switch (vt) {
    // VARIANT_TRUE is -1; the comparison turns it into the BOOL value 1.
    case VT_BOOL: *static_cast<BOOL*>(value) = converted.boolVal != 0; break;
    case VT_I2: *static_cast<SHORT*>(value) = converted.iVal; break;
    case VT_I4: *static_cast<LONG*>(value) = converted.lVal; break;
    case VT_UI4: *static_cast<DWORD*>(value) = converted.ulVal; break;
    case VT_BSTR: *static_cast<std::string*>(value) = AnsiFromBstr(converted.bstrVal); break;
    // Hands the variant's contents to the caller, who must clear it; hence the return ahead of the
    // VariantClear below.
    case VT_VARIANT: *static_cast<VARIANT*>(value) = converted; return TRUE;
    default: VariantClear(&converted); return FALSE;
    }
    VariantClear(&converted);
    return TRUE;
}

BOOL COleControl::AmbientUserMode() {
    // Without a container, or with one that does not answer, the control behaves as running rather
    // than being designed.
    BOOL value = TRUE;
    GetAmbientProperty(DISPID_AMBIENT_USERMODE, VT_BOOL, &value);
    return value;
}

BOOL COleControl::AmbientUIDead() {
    BOOL value = FALSE;
    GetAmbientProperty(DISPID_AMBIENT_UIDEAD, VT_BOOL, &value);
    return value;
}

std::string COleControl::AmbientDisplayName() {
    std::string value;
    GetAmbientProperty(DISPID_AMBIENT_DISPLAYNAME, VT_BSTR, &value);
    return value;
}

// Most containers hand OLE colours over as VT_I4, where a system colour (high bit set) is
// negative and does not convert to VT_UI4; others give VT_UI4, which overflows VT_I4. Either
// type is taken, as its 32 bits.
OLE_COLOR COleControl::AmbientBackColor() {
    LONG value = static_cast<LONG>(0x80000005);  // window background
    // 0x80000005 given as VT_UI4 is 2147483653, above the VT_I4 maximum of 2147483647, so the
    // first request fails and the second stores the same 32 bits. If both fail, the default stays.
    if (!GetAmbientProperty(DISPID_AMBIENT_BACKCOLOR, VT_I4, &value))
        GetAmbientProperty(DISPID_AMBIENT_BACKCOLOR, VT_UI4, &value);
    return static_cast<OLE_COLOR>(value);
}

OLE_COLOR COleControl::AmbientForeColor() {
    LONG value = static_cast<LONG>(0x80000008);  // window text
    if (!GetAmbientProperty(DISPID_AMBIENT_FORECOLOR, VT_I4, &value))
        GetAmbientProperty(DISPID_AMBIENT_FORECOLOR, VT_UI4, &value);
    return static_cast<OLE_COLOR>(value);
}

COLORREF COleControl::TranslateColor(OLE_COLOR color, HPALETTE) {
    // A high byte of 0x80 marks a system colour whose index is the low byte: 0x8000000F becomes
    // GetSysColor(15). For any other value the high byte is dropped and the rest is taken as RGB.
    // The palette is not used.
    if ((color & 0xFF000000) == 0x80000000) return GetSysColor(static_cast<int>(color & 0xFF));
    return color & 0x00FFFFFF;
}

// --- Extent --------------------------------------------------------------------------------

void COleControl::GetControlSize(int* cx, int* cy) const {
    if (cx) *cx = HimetricToPixels(m_cxExtent);
    if (cy) *cy = HimetricToPixels(m_cyExtent);
}

BOOL COleControl::SetControlSize(int cx, int cy) {
    SIZEL size{PixelsToHimetric(cx), PixelsToHimetric(cy)};
    // Goes through OnSetExtent, whose result decides the answer. 100 pixels are passed as 2646
    // HIMETRIC, which GetControlSize turns back into 100.
    return OnSetExtent(&size);
}

void COleControl::SetInitialSize(int cx, int cy) {
    // Writes the fields directly, without going through OnSetExtent.
    m_cxExtent = PixelsToHimetric(cx);
    m_cyExtent = PixelsToHimetric(cy);
    m_bExtentSet = TRUE;
}

BOOL COleControl::OnSetExtent(const SIZEL* size) {
    m_cxExtent = size->cx;
    m_cyExtent = size->cy;
    m_bExtentSet = TRUE;
    return TRUE;
}

// --- Stock properties ----------------------------------------------------------------------

BSTR COleControl::GetText() { return SysAllocStringFromAnsi(m_strText); }

void COleControl::SetText(LPCSTR text) {
    std::string value = text ? text : "";
    // Assigning the same text does nothing: no modified flag, repaint or notification. The colour
    // setters have no such check and notify on every assignment.
    if (value == m_strText) return;
    m_strText = std::move(value);
    SetModifiedFlag();
    OnTextChanged();
    BoundPropertyChanged(DISPID_CAPTION);
}

IDispatch* COleControl::GetFont() { return m_font.GetFontDispatch(); }

void COleControl::SetFont(IDispatch* font) {
    ComPtr<IFont> object;
    // A null argument or an object without IFont leaves `object` null, and the holder then
    // releases its font.
    if (font) font->QueryInterface(uuidof<IFont>(), object.PutVoid());
    m_font.SetFont(object.Get());
    // Needed because the holder replaces its font silently; its change handler runs only when a
    // property of the held font changes.
    FontChangedNotification();
}

void COleControl::FontChangedNotification() {
    OnFontChanged();
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_FONT);
}

OLE_COLOR COleControl::GetBackColor() { return m_clrBackColor; }

void COleControl::SetBackColor(OLE_COLOR color) {
    // Stored before the hook and the notification, so both find the new colour when they read the
    // property.
    m_clrBackColor = color;
    SetModifiedFlag();
    OnBackColorChanged();
    BoundPropertyChanged(DISPID_BACKCOLOR);
}

OLE_COLOR COleControl::GetForeColor() { return m_clrForeColor; }

void COleControl::SetForeColor(OLE_COLOR color) {
    m_clrForeColor = color;
    SetModifiedFlag();
    OnForeColorChanged();
    BoundPropertyChanged(DISPID_FORECOLOR);
}

// OLE_HANDLE is 32 bits; window handles are small numbers, so they fit.
LONG COleControl::GetHwnd() { return static_cast<LONG>(reinterpret_cast<std::intptr_t>(m_hWnd)); }

// Does not return normally: SetNotSupported throws.
void COleControl::SetHwnd(LONG) { SetNotSupported(); }

// The stock DoClick clicks with the left button, so the control's click handling runs.
void COleControl::DoClick() { OnClick(LEFT_BUTTON); }

// --- Default handling of the overridables --------------------------------------------------

void COleControl::DoPropExchange(CPropExchange* px) {
    ExchangeExtent(px);
    ExchangeStockProps(px);
}

void COleControl::OnResetState() {
    CResetPropExchange px;
    // Runs the same exchange as loading and saving, so a property added to DoPropExchange is
    // covered by a reset as well.
    DoPropExchange(&px);
    InvalidateControl();
}

std::vector<CLSID> COleControl::GetPropPageIDs() { return {}; }

HRESULT COleControl::GetTypeLib(LCID, ITypeLib** library) {
    if (library) *library = nullptr;
    return E_NOTIMPL;
}

void COleControl::OnDraw(CDC*, const RECT&, const RECT&) {}
// The whole bounds are also passed as the area to redraw, since a metafile has no invalid part.
void COleControl::OnDrawMetafile(CDC* dc, const RECT& bounds) { OnDraw(dc, bounds, bounds); }
// The click event is fired here, so an override that does not call this base version suppresses
// it.
void COleControl::OnClick(USHORT) { FireClick(); }
void COleControl::OnTextChanged() { InvalidateControl(); }
void COleControl::OnFontChanged() { InvalidateControl(); }
void COleControl::OnBackColorChanged() { InvalidateControl(); }
void COleControl::OnForeColorChanged() { InvalidateControl(); }
void COleControl::OnAmbientPropertyChange(DISPID) {}

void COleControl::OnGetControlInfo(CONTROLINFO* info) {
    info->cb = sizeof(CONTROLINFO);
    // Declares no accelerators. A control that adds some calls ControlInfoChanged so that the
    // container asks again.
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
}

void COleControl::OnMnemonic(const MSG*) {}
// FALSE here and in the next three means the control has nothing to supply; the output arguments
// are left untouched.
BOOL COleControl::OnGetDisplayString(DISPID, std::string&) { return FALSE; }
BOOL COleControl::OnMapPropertyToPage(DISPID, CLSID*, BOOL*) { return FALSE; }
BOOL COleControl::OnGetPredefinedStrings(DISPID, std::vector<std::string>&, std::vector<DWORD>&) { return FALSE; }
BOOL COleControl::OnGetPredefinedValue(DISPID, DWORD, VARIANT*) { return FALSE; }

void COleControl::InitializeIIDs(const IID* dispatchIID, const IID* eventIID) {
    // Only the pointers are kept, so both IIDs must outlive the control. `eventIID` is
    // dereferenced below and must not be null.
    m_dispatchIID = dispatchIID;
    m_eventIID = eventIID;
    m_parts->events.SetInterface(*eventIID);
}

// --- The base part of the property set -----------------------------------------------------

void COleControl::ExchangeVersion(CPropExchange* px, DWORD versionDefault, BOOL convert) {
    DWORD version = versionDefault;
    px->ExchangeVersion(version, versionDefault, convert);
    // The persistence interfaces clear the flag when the load ends.
    if (px->IsLoading() && convert && vx::IsLegacyVersion(version, versionDefault)) m_bConvertVBX = TRUE;
}

void COleControl::ExchangeExtent(CPropExchange* px) {
    // No defaults: a reset keeps the size the container gave.
    BOOL found = px->ExchangeProp("_ExtentX", VT_I4, &m_cxExtent, nullptr);
    // `&=` does not short-circuit, so the height is exchanged even when the width was not found.
    found &= px->ExchangeProp("_ExtentY", VT_I4, &m_cyExtent, nullptr);
    // A loaded extent is the size the control asks its container for. (A reset changes
    // neither value, and a non-zero extent was already a set one.)
    if (found && px->IsLoading() && (m_cxExtent || m_cyExtent)) m_bExtentSet = TRUE;
}

void COleControl::ExchangeStockProps(CPropExchange* px) {
    // Works on a copy, so m_strText changes only on a load and a save leaves it alone.
    std::string caption = m_strText;
    const std::string noCaption;
    px->ExchangeProp("Caption", VT_BSTR, &caption, &noCaption);
    if (px->IsLoading()) m_strText = caption;
    // System colours 18 and 15, button text and button face, kept as indices so that
    // TranslateColor follows the user's colour scheme.
    const OLE_COLOR buttonText = 0x80000012;
    const OLE_COLOR buttonFace = 0x8000000F;
    px->ExchangeProp("ForeColor", vx::kExchangeColor, &m_clrForeColor, &buttonText);
    px->ExchangeProp("BackColor", vx::kExchangeColor, &m_clrBackColor, &buttonFace);
    static const vx::OleString defaultFace = OLESTR("MS Sans Serif");
    // The size is in ten-thousandths of a point, so 80000 is 8 points; 400 is normal weight. The
    // cast is needed because FONTDESC has a non-const name pointer.
    FONTDESC defaultFont{sizeof(FONTDESC), const_cast<LPOLESTR>(defaultFace.c_str()), CY{{80000, 0}}, 400,
                         0, FALSE, FALSE, FALSE};
    px->ExchangeFontProp("Font", m_font, &defaultFont);
}
