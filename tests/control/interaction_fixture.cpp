/*
 * Puts a button control into a form window, feeds it mouse, key and pointer input, and records the
 * events it fires. The constructor resets the window, key, pointer and clock state that outlives a
 * test and creates the form. Place then makes the button, connects the sink and activates the
 * button in place, so it has to run before the input helpers, which need the button's window.
 * Events come back through the sink's Invoke, which appends one line of text to the test's log and
 * may then run an action the test has set.
 */
#include "interaction_fixture.h"

#include "gdi/dc.h"
#include "interaction/shared_state.h"
#include "ole/dispids.h"
#include "ole/inplace.h"
#include "system/clock.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/window.h"

namespace vxtest {

namespace {

constexpr std::int64_t kScriptStart = 1000000000;

std::string EventName(DISPID id) {
    namespace ev = VXCmdLib::_DVXCmdEvents;
    switch (id) {
    case ev::Click: return "Click";
    case ev::QueryMethod: return "QueryMethod";
    case ev::MouseDown: return "MouseDown";
    case ev::MouseUp: return "MouseUp";
    case ev::MouseMove: return "MouseMove";
    case ev::KeyDown: return "KeyDown";
    case ev::KeyUp: return "KeyUp";
    case ev::KeyPress: return "KeyPress";
    default: return "#" + std::to_string(id);
    }
}

std::string ArgumentText(const VARIANT& arg) {
    switch (arg.vt) {
    case VT_I2: return std::to_string(arg.iVal);
    case VT_I4: return std::to_string(arg.lVal);
    case VT_I2 | VT_BYREF: return std::to_string(*arg.piVal);
    default: return "?";
    }
}

}  // namespace

HRESULT InputEventSink::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT InputEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) {
    const std::string name = EventName(id);
    std::string line = name;
    if (params->cArgs > 0) {
        line += "(";
        // Automation passes arguments last first, so counting down restores the declared order:
        // with four arguments i runs 3, 2, 1, 0 and a comma follows all but the last.
        for (UINT i = params->cArgs; i-- > 0;) {
            line += ArgumentText(params->rgvarg[i]);
            if (i > 0) line += ",";
        }
        line += ")";
    }
    log_.push_back(line);
    // Written after the text was recorded, so the log shows the value that came in:
    // "QueryMethod(0)" even when cancel is 1.
    if (id == VXCmdLib::_DVXCmdEvents::QueryMethod) *params->rgvarg[0].piVal = cancel;
    if (auto it = actions.find(name); it != actions.end() && it->second) it->second();
    return S_OK;
}

HRESULT InputEventSink::QueryInterface(REFIID iid, void** out) {
    // An event dispinterface adds no vtable entries to IDispatch, so the IDispatch pointer can
    // answer for its IID.
    if (iid != VXCmdLib::DIID__DVXCmdEvents) return ComObject::QueryInterface(iid, out);
    AddRef();
    *out = static_cast<IDispatch*>(this);
    return S_OK;
}

InputTest::InputTest() {
    vx::ResetWindows();
    vx::ResetKeyState();
    vx::ResetPointer();
    vx::SetClockDriven(kScriptStart);
    vx::SetScreenSize(1024, 768);
    interaction::LastLeaveTime = 0;
    // The first-move arrow has its own test; elsewhere it is taken as shown.
    interaction::nArrowShown = 1;
    sink = vx::MakeCom<InputEventSink>(events);

    WNDCLASSA form{};
    form.lpfnWndProc = DefWindowProcA;
    form.lpszClassName = "InputTestForm";
    RegisterClassA(&form);
    // The local window class hides the member of the same name, hence this->.
    this->form = CreateWindowExA(0, "InputTestForm", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                 nullptr, nullptr);
}

InputTest::~InputTest() {
    if (button) {
        ComPtr<IConnectionPointContainer> container;
        button->ExternalQueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid());
        ComPtr<IConnectionPoint> point;
        // The sink writes to events by reference, and both members die before the base class part,
        // so the connection is cut first.
        if (container && SUCCEEDED(container->FindConnectionPoint(VXCmdLib::DIID__DVXCmdEvents, point.Put())))
            point->Unadvise(sinkCookie_);
        ComPtr<IOleInPlaceObject> inPlace;
        button->ExternalQueryInterface(uuidof<IOleInPlaceObject>(), inPlace.PutVoid());
        if (inPlace) inPlace->InPlaceDeactivate();
    }
    vx::ResetWindows();
    vx::SetClockReal();
}

void InputTest::Place(int width, int height) {
    if (button) DestroyButton();
    CreateButton(width, height);
    ComPtr<IConnectionPointContainer> container;
    button->ExternalQueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid());
    ComPtr<IConnectionPoint> point;
    ASSERT_TRUE(container && SUCCEEDED(container->FindConnectionPoint(VXCmdLib::DIID__DVXCmdEvents, point.Put())));
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &sinkCookie_), S_OK);

    ComPtr<IOleObject> object;
    button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
    const RECT place{10, 20, 10 + width, 20 + height};
    ASSERT_EQ(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, form, &place), S_OK);
    ASSERT_NE(Window(), nullptr);
    // Drops what creation and activation logged, so a test sees its own effects; events is not
    // emptied here.
    log.clear();
}

HWND InputTest::Window() const { return button ? button->GetSafeHwnd() : nullptr; }

void InputTest::Mouse(UINT message, int x, int y, vx::InputKeys held) {
    vx::SendMouseMessage(Window(), message, POINT{x, y}, held);
}

void InputTest::LeftClick(int x, int y) {
    Mouse(WM_LBUTTONDOWN, x, y, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, x, y);
}

void InputTest::Key(UINT message, int virtualKey, bool repeat) {
    vx::SendKeyMessage(Window(), message, virtualKey, repeat, vx::kNoKeys);
}

void InputTest::Pointer(int x, int y, vx::InputKeys held) {
    POINT screen{x, y};
    // The form is a borderless popup at the screen's origin and the button sits at (10, 20), so
    // client (20, 10) becomes screen (30, 30) if the button has no border.
    ClientToScreen(Window(), &screen);
    vx::MovePointer(screen, held);
}

void InputTest::Wait(std::uint64_t ms) { vx::AdvanceClock(ms); }

void InputTest::DestroyButton() {
    // Clearing the member first makes Window() return null during the teardown and keeps the
    // destructor from touching the button again.
    CVXCmdCtrl* dying = std::exchange(button, nullptr);
    ComPtr<IOleInPlaceObject> inPlace;
    dying->ExternalQueryInterface(uuidof<IOleInPlaceObject>(), inPlace.PutVoid());
    if (inPlace) inPlace->InPlaceDeactivate();
    inPlace.Reset();
    ComPtr<IOleObject> object;
    dying->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
    if (object) object->SetClientSite(nullptr);
    object.Reset();
    dispatch.Reset();
    dying->ExternalRelease();
}

std::string InputTest::Face() const {
    return std::to_string(button->nButtonState) + (button->bTracking ? " tracking" : "");
}

}  // namespace vxtest
