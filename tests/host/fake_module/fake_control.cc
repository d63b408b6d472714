/*
 * Answers a container's calls with small fixed behaviours and reports what happens back to it.
 * Calls arrive through Invoke, which runs a method itself or hands over to GetValue or PutValue; a
 * successful assignment ends in Changed, which tells a tracing site. Events leave through Fire,
 * whether they start in a click, an assignment, an ambient change or a message of the control's
 * window. The site is the shared link for ambients, activation and tracing, so SetClientSite has
 * to come before whatever depends on it.
 */
#include "fake_control.h"

#include <cctype>
#include <cstdio>
#include <cwctype>

#include "FakeCtlLib.h"
#include "com/invoke.h"
#include "gdi/dc.h"
#include "gdi/syscolors.h"
#include "system/crt.h"
#include "system/help.h"
#include "system/version.h"
#include "window/message_box.h"
#include "window/window.h"
#include "com/variant_value.h"
#include "ole/dispids.h"
#include "ole/font.h"
#include "ole/site_trace.h"

namespace fake {
namespace {

namespace ids = FakeCtlLib::_DFake;
namespace events = FakeCtlLib::_DFakeEvents;

// Pairs a member's name with the id that Invoke understands.
struct Member {
    const char16_t* name;
    DISPID id;
};
// GetIDsOfNames searches this table from the top. A member missing here can still be invoked by id
// but not found by name, so a new one needs an entry here and a case in Invoke, GetValue or
// PutValue.
constexpr Member kMembers[] = {
    {u"Caption", ids::Caption},         {u"BackColor", ids::BackColor},
    {u"BevelWidth", ids::BevelWidth},   {u"ZoomFactor", ids::ZoomFactor},
    {u"Picture", ids::Picture},         {u"Font", ids::Font},
    {u"LastCancel", ids::LastCancel},   {u"LastCancelDisplay", ids::LastCancelDisplay},
    {u"LastDescription", ids::LastDescription}, {u"AmbientDisplayName", ids::AmbientDisplayName},
    {u"DoClick", ids::DoClick},         {u"Press", ids::Press},
    {u"Time", ids::Time},               {u"OsVersion", ids::OsVersion},
    {u"ScreenWidth", ids::ScreenWidth}, {u"ScreenHeight", ids::ScreenHeight},
    {u"ButtonFaceRGB", ids::ButtonFaceRGB}, {u"LastAnswer", ids::LastAnswer},
    {u"Alert", ids::Alert},             {u"Help", ids::Help},
};

// Compares without regard to case. The loop stops at the end of the shorter name, and the last
// comparison then holds only if both have ended: "Font" against "Fonts" compares the terminator
// with "s" and fails.
bool SameName(const char16_t* a, const char16_t* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::towlower(*a) != std::towlower(*b)) return false;
    }
    return *a == *b;
}

// Fills the caller's EXCEPINFO if there is one and returns DISP_E_EXCEPTION either way. The two
// strings allocated here pass to the caller, who frees them.
HRESULT Raise(EXCEPINFO* exception, SCODE scode, const char* description) {
    if (exception) {
        *exception = {};
        exception->scode = scode;
        exception->bstrDescription = SysAllocStringFromAnsi(description);
        exception->bstrSource = SysAllocStringFromAnsi("FakeCtl");
    }
    return DISP_E_EXCEPTION;
}

// Makes an event argument of the given type. Nothing clears these variants, so a string or pointer
// put into one stays owned by the code that supplied it.
VARIANT Arg(VARTYPE vt) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    return v;
}

}  // namespace

FakeControl::FakeControl(ComPtr<ITypeLib> library)
    : library_(std::move(library)), events_(this, FakeCtlLib::DIID__DFakeEvents) {
    Offer(events_);
}

HRESULT FakeControl::GetTypeInfoCount(UINT* count) {
    *count = 1;
    return S_OK;
}

// Index 0 is the one valid index, in step with the count of 1 above. This describes the dispatch
// interface; GetClassInfo describes the class.
HRESULT FakeControl::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (index != 0) return DISP_E_BADINDEX;
    return library_->GetTypeInfoOfGuid(FakeCtlLib::DIID__DFake, info);
}

// Looks up one member name per call. A request that also names arguments has a count above 1 and
// is refused before the output ids are touched.
HRESULT FakeControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (count != 1) return DISP_E_UNKNOWNNAME;
    for (const Member& member : kMembers) {
        if (SameName(member.name, names[0])) {
            ids[0] = member.id;
            return S_OK;
        }
    }
    ids[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

// Tests the flags as separate bits, methods first. A caller may set DISPATCH_METHOD and
// DISPATCH_PROPERTYGET together: with the id of Caption no method matches, so control falls
// through to GetValue. An id that is no method, with the method flag alone, reaches
// DISP_E_MEMBERNOTFOUND at the end.
HRESULT FakeControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                            EXCEPINFO* exception, UINT*) {
    if (flags & DISPATCH_METHOD) {
        if (id == ids::DoClick) {
            Click();
            return S_OK;
        }
        if (id == ids::Alert) {
            // Shows the caption as the message and keeps the chosen button for the LastAnswer
            // property; the call itself returns no value.
            lastAnswer_ = MessageBoxA(nullptr, AnsiFromBstr(caption_.Get()).c_str(), "Fake", MB_OKCANCEL);
            return S_OK;
        }
        if (id == ids::Help) {
            WinHelpA(nullptr, "fake.hlp", HELP_CONTEXT, 1234);
            return S_OK;
        }
        if (id == ids::Press) {
            // The arguments stand in the event's declared order; Fire turns them round.
            VARIANT args[4] = {Arg(VT_I2), Arg(VT_I2), Arg(VT_I4), Arg(VT_I4)};
            args[0].iVal = 1;
            args[2].lVal = 10;
            args[3].lVal = 12;
            Fire(events::MouseDown, args);
            return S_OK;
        }
    }
    if (flags & DISPATCH_PROPERTYGET) {
        if (!result) return E_POINTER;
        // Initialises instead of clearing, because the caller's variant may hold garbage that a
        // clear would try to free. If GetValue then refuses the id, the result is left empty.
        VariantInit(result);
        return GetValue(id, *result);
    }
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        if (!params || params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
        return PutValue(id, params->rgvarg[0], exception);
    }
    return DISP_E_MEMBERNOTFOUND;
}

// Writes the value into a variant that Invoke has already initialised. Strings and objects are
// built in a vx::Variant and detached, so that its destructor does not free what the caller now
// owns and must clear.
HRESULT FakeControl::GetValue(DISPID id, VARIANT& result) {
    switch (id) {
    case ids::Caption: result = vx::Variant(caption_).Detach(); return S_OK;
    case ids::BackColor: result.vt = VT_I4; result.lVal = backColor_; return S_OK;
    case ids::BevelWidth: result.vt = VT_I2; result.iVal = bevelWidth_; return S_OK;
    case ids::ZoomFactor: result.vt = VT_R4; result.fltVal = zoomFactor_; return S_OK;
    case ids::Picture: result = vx::Variant(picture_.Get()).Detach(); return S_OK;
    case ids::Font: result = vx::Variant(font_.Get()).Detach(); return S_OK;
    case ids::LastCancel: result.vt = VT_I2; result.iVal = lastCancel_; return S_OK;
    case ids::LastCancelDisplay: result.vt = VT_BOOL; result.boolVal = lastCancelDisplay_; return S_OK;
    case ids::LastDescription: result = vx::Variant(lastDescription_).Detach(); return S_OK;
    // Asks the site on each read and caches nothing, so the answer follows the container's current
    // name; it is empty when there is no site.
    case ids::AmbientDisplayName:
        result = vx::Variant(std::string_view(Ambient(DISPID_AMBIENT_DISPLAYNAME))).Detach();
        return S_OK;
    case ids::Time: result.vt = VT_I4; result.lVal = static_cast<LONG>(crt::time(nullptr)); return S_OK;
    case ids::OsVersion: {
        OSVERSIONINFOA version = {};
        // GetVersionExA uses the size to tell which structure it was given and fails if it is not
        // set.
        version.dwOSVersionInfoSize = sizeof version;
        GetVersionExA(&version);
        result.vt = VT_I4;
        result.lVal = static_cast<LONG>(version.dwMajorVersion);
        return S_OK;
    }
    case ids::ScreenWidth: result.vt = VT_I4; result.lVal = vx::GetScreenSize().cx; return S_OK;
    case ids::ScreenHeight: result.vt = VT_I4; result.lVal = vx::GetScreenSize().cy; return S_OK;
    case ids::ButtonFaceRGB: result.vt = VT_I4; result.lVal = static_cast<LONG>(GetSysColor(COLOR_BTNFACE)); return S_OK;
    case ids::LastAnswer: result.vt = VT_I4; result.lVal = lastAnswer_; return S_OK;
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

// Converts into a temporary and stores only after that succeeds, so a failed conversion or a
// rejected value leaves the property as it was and skips Changed. Assigning the value a property
// already has still counts as a change.
HRESULT FakeControl::PutValue(DISPID id, const VARIANT& value, EXCEPINFO* exception) {
    vx::Variant converted;
    const auto convert = [&](VARTYPE vt) {
        return VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value), 0, vt);
    };
    HRESULT hr = S_OK;
    switch (id) {
    case ids::Caption:
        if (FAILED(hr = convert(VT_BSTR))) return hr;
        // Takes the length from the BSTR, so embedded nulls survive and a null BSTR becomes an
        // empty caption.
        caption_ = BStr(std::u16string_view(converted.Get()->bstrVal, SysStringLen(converted.Get()->bstrVal)));
        break;
    case ids::BackColor: {
        if (FAILED(hr = convert(VT_I4))) return hr;
        backColor_ = converted.Get()->lVal;
        VARIANT arg = Arg(VT_I4);
        arg.lVal = backColor_;
        // Sinks hear of the new colour here, before Changed tells the site.
        Fire(events::ColorChanged, std::span<VARIANT>(&arg, 1));
        break;
    }
    case ids::BevelWidth:
        if (FAILED(hr = convert(VT_I2))) return hr;
        // The range test sees the converted number, so 11 and the text "11" both raise this error.
        // A number too big for 16 bits, such as 40000, has already failed in the conversion and
        // returns that error instead.
        if (converted.Get()->iVal < 0 || converted.Get()->iVal > 10)
            return Raise(exception, static_cast<SCODE>(0x800A017C), "Bevel must be a number from 0 to 10");
        bevelWidth_ = converted.Get()->iVal;
        break;
    case ids::ZoomFactor:
        if (FAILED(hr = convert(VT_R4))) return hr;
        zoomFactor_ = converted.Get()->fltVal;
        break;
    case ids::Picture:
    case ids::Font: {
        // Objects are accepted by value only. A null pointer empties the property, and so does an
        // object that has no IDispatch, since the query then leaves the pointer null.
        if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
        ComPtr<IDispatch> object;
        if (value.punkVal) value.punkVal->QueryInterface(IID_IDispatch, object.PutVoid());
        (id == ids::Picture ? picture_ : font_) = object;
        break;
    }
    default: return DISP_E_MEMBERNOTFOUND;
    }
    Changed(id);
    return S_OK;
}

// What a control framework reports for a property change: modified, a repaint (a caption
// change also asks the container for its mnemonic again; a zoom repaints without erasing), notify.
void FakeControl::Changed(DISPID id) {
    // Set before the site is looked at, so IsDirty and GetState see the change even when nobody
    // traces it.
    modified_ = true;
    const auto trace = site_.As<IVxSiteTrace>();
    // Tracing is optional: a site without IVxSiteTrace is simply not told.
    if (!trace) return;
    trace->OnModified();
    trace->OnInvalidate(id == ids::ZoomFactor ? FALSE : TRUE);
    if (id == ids::Caption) trace->OnControlInfo();
    trace->OnNotify(id);
}

// QueryMethod, then Click unless cancelled, then an Error whose description and CancelDisplay
// the handler may change; what the handlers left is kept for the Last... properties.
void FakeControl::Click() {
    // A handler may release the last outside reference to the control; this one keeps the members
    // valid until the function has stored its results.
    const ComPtr<FakeControl> keepAlive(this);
    SHORT cancel = 0;
    // Passed by reference, so a handler writes straight into the local variable, and with several
    // sinks the last writer decides.
    VARIANT query = Arg(VT_I2 | VT_BYREF);
    query.piVal = &cancel;
    Fire(events::QueryMethod, std::span<VARIANT>(&query, 1));
    // Stored before the test, so that LastCancel also shows a click that was cancelled.
    lastCancel_ = cancel;
    if (cancel) return;
    Fire(events::Click, {});

    // Held as a raw BSTR because a handler may free it and put another in its place through the
    // pointer. The source and help file go by value and stay owned by their wrappers.
    BSTR description = SysAllocStringFromAnsi("Record not found");
    BStr source = BStr::FromAnsi("FakeCtl");
    BStr helpFile = BStr::FromAnsi("fake.hlp");
    VARIANT_BOOL cancelDisplay = VARIANT_FALSE;
    VARIANT args[7] = {Arg(VT_I2), Arg(VT_BSTR | VT_BYREF), Arg(VT_ERROR), Arg(VT_BSTR),
                       Arg(VT_BSTR), Arg(VT_I4), Arg(VT_BOOL | VT_BYREF)};
    args[0].iVal = 3021;
    args[1].pbstrVal = &description;
    args[2].scode = 3021;
    args[3].bstrVal = source.Get();
    args[4].bstrVal = helpFile.Get();
    args[5].lVal = 0;
    args[6].pboolVal = &cancelDisplay;
    Fire(events::Error, args);
    // Takes over whichever string the handlers left, which is then freed along with the member.
    lastDescription_ = BStr::Adopt(description);
    lastCancelDisplay_ = cancelDisplay;
}

// Automation wants the last argument first, so a reversed copy is sent: declared values ending in
// 10, 12 go out beginning with 12, 10. The copy is shallow, so by-reference arguments still point
// at the caller's variables and handlers' changes come back. What a sink returns is ignored, and
// an empty span sends no arguments.
void FakeControl::Fire(DISPID id, std::span<VARIANT> argsInOrder) {
    std::vector<VARIANT> reversed(argsInOrder.rbegin(), argsInOrder.rend());
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    events_.ForEachSink<IDispatch>([&](IDispatch* sink) {
        sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    });
}

// Gives an empty string when there is no site, the site has no IDispatch, the read fails or the
// value cannot become text. The tests run in that order, so the conversion sees only a value that
// was really read.
std::string FakeControl::Ambient(DISPID id) {
    const auto ambients = site_.As<IDispatch>();
    vx::Variant value;
    if (!ambients || FAILED(vx::GetProperty(ambients.Get(), id, value.Put())) || FAILED(value.ChangeType(VT_BSTR)))
        return "";
    return AnsiFromBstr(value.Get()->bstrVal);
}

HRESULT FakeControl::SetClientSite(IOleClientSite* site) {
    site_ = ComPtr<IOleClientSite>(site);
    return S_OK;
}

HRESULT FakeControl::GetClientSite(IOleClientSite** site) {
    *site = site_.CopyOut();
    return site_ ? S_OK : E_FAIL;
}

// Both accepted verbs activate in place, and a repeated call succeeds without making a second
// window. The site is asked for permission first, and told of the activation before the window
// exists. A parent or rectangle from the caller takes precedence over the site's.
HRESULT FakeControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT rect) {
    if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_SHOW) return E_NOTIMPL;
    if (active_) return S_OK;
    RECT position = rect ? *rect : RECT{};
    if (const auto inPlace = site_.As<IOleInPlaceSite>()) {
        if (inPlace->CanInPlaceActivate() != S_OK) return E_FAIL;
        if (!parent) inPlace->GetWindow(&parent);
        if (!rect) {
            ComPtr<IOleInPlaceFrame> frame;
            ComPtr<IOleInPlaceUIWindow> document;
            RECT clip;
            OLEINPLACEFRAMEINFO frameInfo{sizeof(OLEINPLACEFRAMEINFO)};
            inPlace->GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo);
        }
        inPlace->OnInPlaceActivate();
    }
    // With no parent from either the caller or the site there is no window, yet the control still
    // counts as active. Capturing this is sound because the control owns the window.
    if (parent) window_ = std::make_unique<FakeWindow>(parent, position, [this](const std::string& description) {
        ReportMessage(description);
    });
    active_ = true;
    return S_OK;
}

// The text lives only for the length of the call, so a sink that wants to keep it must copy it.
void FakeControl::ReportMessage(const std::string& description) {
    BStr text = BStr::FromAnsi(description.c_str());
    VARIANT arg = Arg(VT_BSTR);
    arg.bstrVal = text.Get();
    Fire(events::Message, std::span<VARIANT>(&arg, 1));
}

// Builds the table afresh on each call because the caption may have changed. The control keeps
// ownership, and the next call destroys the previous handle. "&OK" gives one entry, Alt+O; the
// initial caption "Fake" gives a null handle and a count of 0.
HRESULT FakeControl::GetControlInfo(CONTROLINFO* info) {
    if (!info) return E_POINTER;
    const std::string caption = AnsiFromBstr(caption_.Get());
    const size_t amp = caption.find('&');
    accelerator_.reset();
    // An "&" at the very end has no character after it to use.
    if (amp != std::string::npos && amp + 1 < caption.size()) {
        // FVIRTKEY entries take key codes, which for letters equal the upper-case characters. The
        // cast to unsigned char matters because toupper is undefined for negative values.
        ACCEL entry = {FVIRTKEY | FALT, static_cast<WORD>(std::toupper(static_cast<unsigned char>(caption[amp + 1]))), 1};
        accelerator_.reset(CreateAcceleratorTableA(&entry, 1));
    }
    info->hAccel = accelerator_.get();
    info->cAccel = accelerator_ ? 1 : 0;
    info->dwFlags = 0;
    return S_OK;
}

// Reports the key as a Message event: a wParam of 0x4F sends "mnemonic 0x4F". It does not go
// through Click.
HRESULT FakeControl::OnMnemonic(MSG* msg) {
    if (!msg) return E_POINTER;
    char text[48];
    std::snprintf(text, sizeof text, "mnemonic 0x%02X", static_cast<unsigned>(msg->wParam));
    ReportMessage(text);
    return S_OK;
}

// Records the size and reports a layout; the window itself moves in SetObjectRects.
HRESULT FakeControl::SetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT || !size) return E_INVALIDARG;
    extent_ = *size;
    if (const auto trace = site_.As<IVxSiteTrace>()) trace->OnLayout();
    return S_OK;
}

HRESULT FakeControl::GetExtent(DWORD aspect, SIZEL* size) {
    if (aspect != DVASPECT_CONTENT || !size) return E_INVALIDARG;
    *size = extent_;
    return S_OK;
}

// The bits ask the container to set the site before it initialises the control, and to activate
// the control whenever it is visible.
HRESULT FakeControl::GetMiscStatus(DWORD, DWORD* status) {
    *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
}

HRESULT FakeControl::OnAmbientPropertyChange(DISPID id) {
    VARIANT arg = Arg(VT_I4);
    arg.lVal = id;
    Fire(events::AmbientChanged, std::span<VARIANT>(&arg, 1));
    return S_OK;
}

// Fails while there is no window, which includes a control activated without a parent.
HRESULT FakeControl::GetWindow(HWND* window) {
    *window = window_ ? window_->handle() : nullptr;
    return *window ? S_OK : E_FAIL;
}

// Tells the site while the window still exists, then destroys it. A second call finds the control
// inactive and does not notify again.
HRESULT FakeControl::InPlaceDeactivate() {
    if (active_) {
        if (const auto inPlace = site_.As<IOleInPlaceSite>()) inPlace->OnInPlaceDeactivate();
    }
    window_.reset();
    active_ = false;
    return S_OK;
}

// Turns the rectangle's edges into the width and height that MoveWindow takes. The clip rectangle
// is ignored, and without a window the call succeeds and does nothing.
HRESULT FakeControl::SetObjectRects(LPCRECT position, LPCRECT) {
    if (!position) return E_POINTER;
    if (window_)
        MoveWindow(window_->handle(), position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    return S_OK;
}

HRESULT FakeControl::GetClassID(CLSID* clsid) {
    *clsid = FakeCtlLib::CLSID_FakeBtn;
    return S_OK;
}

// Creates the default font; until then the Font property holds no object. The size is a CY,
// counted in ten-thousandths, so 80000 is 8 points; 400 is normal weight.
HRESULT FakeControl::InitNew() {
    FONTDESC description = {sizeof(FONTDESC), const_cast<LPOLESTR>(u"MS Sans Serif"), {{80000, 0}}, 400, 0,
                            FALSE, FALSE, FALSE};
    return OleCreateFontIndirect(&description, IID_IFontDisp, font_.PutVoid());
}

HRESULT FakeControl::GetClassInfo(ITypeInfo** info) {
    return library_->GetTypeInfoOfGuid(FakeCtlLib::CLSID_FakeBtn, info);
}

// The modified flag is the one live value here; the button state, enabled flags and rectangles are
// constants.
HRESULT FakeControl::GetState(VXCONTROLSTATE* state) {
    *state = {};
    state->buttonState = 1;
    state->enabled = state->enableRequested = state->enableAllowed = TRUE;
    state->modified = modified_;
    state->picture = {4, 5, 16, 16};
    state->text = {2, 23, 73, 36};
    return S_OK;
}

}  // namespace fake
