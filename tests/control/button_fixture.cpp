/*
 * Implements the fixture that drives a button as a container would. A test creates the button,
 * which is sited, sized, initialised and connected to an event sink in that order, and then works
 * on it by name through its dispatch interface. The site and the sink write to one shared log,
 * which is cleared when creation is done. Release undoes the connections in a fixed order and may
 * safely be repeated. The temporary defaults store is separate and has to exist before the button
 * it should influence.
 */
#include "button_fixture.h"

#include <cstdio>
#include <unistd.h>

#include <utility>

#include "com/invoke.h"
#include "designtime/defaults.h"
#include "ole/object.h"
#include "ole/persist.h"
#include "system/paths.h"
#include "system/profile.h"

namespace vxtest {

namespace {

constexpr const char* kIniFile = "BL4WIN.INI";
constexpr const char* kIniSection = "VXCmd Settings";

// At 96 pixels and 2540 units to the inch, adding 48, half the divisor, rounds to the nearest unit
// for sizes of zero or more: 100 pixels give 254048 / 96 = 2646.
LONG PixelsToHimetric(int pixels) { return static_cast<LONG>((static_cast<long long>(pixels) * 2540 + 48) / 96); }

}  // namespace

TemporaryDefaults::TemporaryDefaults() {
    char pattern[] = "/tmp/vxcontrol-ini-XXXXXX";
    folder_ = mkdtemp(pattern);
    // The directory is switched before the store is made, so whatever its constructor reads comes
    // from the temporary folder.
    vx::SetWindowsDirectory(folder_);
    g_pDefaults = new CVXCmdDefaults(2000, 2001);
}

TemporaryDefaults::~TemporaryDefaults() {
    // The global is cleared before the store is deleted, so it does not keep a dangling pointer.
    delete std::exchange(g_pDefaults, nullptr);
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void TemporaryDefaults::Set(const char* key, const char* value) {
    WritePrivateProfileStringA(kIniSection, key, value, kIniFile);
}

ButtonTest::ButtonTest() {
    site = vx::MakeCom<FakeSite>(log);
    events = vx::MakeCom<EventSink>(log);
}

ButtonTest::~ButtonTest() { ReleaseButton(); }

void ButtonTest::ReleaseButton() {
    // The destructor calls this too, so it must do nothing when a test has already released the
    // button or has not created one.
    if (!button) return;
    ComPtr<IConnectionPointContainer> container;
    button->ExternalQueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid());
    ComPtr<IConnectionPoint> point;
    if (container && SUCCEEDED(container->FindConnectionPoint(VXCmdLib::DIID__DVXCmdEvents, point.Put())))
        point->Unadvise(eventCookie_);
    ComPtr<IOleObject> object;
    button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
    if (object) object->SetClientSite(nullptr);
    object.Reset();
    // This reference is a member and would otherwise outlive the release below. The local
    // container and point keep theirs until the function returns.
    dispatch.Reset();
    std::exchange(button, nullptr)->ExternalRelease();
}

void ButtonTest::CreateButton(int width, int height) {
    // The reference that comes with construction belongs to this raw pointer and is given back by
    // ReleaseButton.
    button = new CVXCmdCtrl;
    button->ExternalQueryInterface(IID_IDispatch, dispatch.PutVoid());
    ComPtr<IOleObject> object;
    button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
    // A failed ASSERT leaves just this function, with the button already set, so the destructor
    // still releases it.
    ASSERT_TRUE(object);
    object->SetClientSite(site.Get());
    SIZEL extent{PixelsToHimetric(width), PixelsToHimetric(height)};
    object->SetExtent(DVASPECT_CONTENT, &extent);
    ComPtr<IPersistStreamInit> persist;
    button->ExternalQueryInterface(uuidof<IPersistStreamInit>(), persist.PutVoid());
    ASSERT_TRUE(persist);
    persist->InitNew();

    ComPtr<IConnectionPointContainer> container;
    button->ExternalQueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid());
    ComPtr<IConnectionPoint> point;
    ASSERT_TRUE(container && SUCCEEDED(container->FindConnectionPoint(VXCmdLib::DIID__DVXCmdEvents, point.Put())));
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(events.Get()), &eventCookie_), S_OK);
    log.clear();
}

DISPID ButtonTest::IdOf(const char* name) {
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(vx::GetIDOfName(dispatch.Get(), std::string_view(name), &id), S_OK) << name;
    return id;
}

namespace {

// Takes over the strings in info and frees them, so the caller must pass it zeroed and not use
// them afterwards. SysFreeString accepts null, which covers calls that filled in nothing.
Outcome FromException(HRESULT hr, EXCEPINFO& info) {
    Outcome outcome;
    outcome.hr = hr;
    if (hr == DISP_E_EXCEPTION) {
        outcome.scode = info.scode;
        outcome.description = AnsiFromBstr(info.bstrDescription);
        outcome.helpContext = info.dwHelpContext;
    }
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    return outcome;
}

}  // namespace

Outcome ButtonTest::PutId(DISPID id, const vx::Variant& value) {
    EXCEPINFO info{};
    // info is passed by reference, so it is read after PutProperty has filled it, whatever the
    // order in which the arguments are evaluated.
    return FromException(vx::PutProperty(dispatch.Get(), id, *value.Get(), &info), info);
}

Outcome ButtonTest::Put(const char* name, const vx::Variant& value) { return PutId(IdOf(name), value); }

vx::Variant ButtonTest::GetId(DISPID id, Outcome* outcome) {
    EXCEPINFO info{};
    vx::Variant result;
    Outcome got = FromException(vx::GetProperty(dispatch.Get(), id, result.Put(), &info), info);
    if (outcome) *outcome = got;
    return result;
}

vx::Variant ButtonTest::Get(const char* name, Outcome* outcome) { return GetId(IdOf(name), outcome); }

Outcome ButtonTest::Call(const char* name) {
    EXCEPINFO info{};
    return FromException(vx::InvokeProperty(dispatch.Get(), IdOf(name), DISPATCH_METHOD, {}, nullptr, &info), info);
}

void ButtonTest::SetUserMode(bool run) { site->SetAmbient(DISPID_AMBIENT_USERMODE, vx::Variant(run)); }

void ButtonTest::SetUIDead(bool dead) { site->SetAmbient(DISPID_AMBIENT_UIDEAD, vx::Variant(dead)); }

std::string Describe(const vx::Variant& value) {
    const VARIANT& v = *value.Get();
    switch (v.vt) {
    case VT_I2: return "i2 " + std::to_string(v.iVal);
    case VT_I4: return "i4 " + std::to_string(v.lVal);
    case VT_BOOL: return "bool " + std::to_string(v.boolVal);
    case VT_R4: return "r4 " + std::to_string(v.fltVal);
    case VT_BSTR: return "bstr " + AnsiFromBstr(v.bstrVal);
    case VT_EMPTY: return "empty";
    // Other types are reduced to their number: two different byte arrays both read "vt 8209", so
    // this cannot tell them apart.
    default: return "vt " + std::to_string(v.vt);
    }
}

}  // namespace vxtest
