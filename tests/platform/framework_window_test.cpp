// A small control activated in place in a container window: its window exists while it is
// active, mouse and key messages reach the stock handlers and fire the stock events with their
// arguments, its own message map comes first, and painting goes through OnDraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/object.h"
#include "framework/olecontrol.h"
#include "gdi/brush.h"
#include "gdi/draw.h"
#include "gdi/objects.h"
#include "gdi/surface.h"
#include "ole/dispids.h"
#include "system/clock.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/input.h"
#include "window/message.h"
#include "window/paint.h"

namespace {

// A small container is set up around one control: a form window, a site that supplies a position
// and logs activation, and a sink that turns each event into a line of text. SetUp connects them
// but leaves the control without a window until it is activated. Simulated mouse and key messages
// then go to that window, through the control's own map and on to the stock handlers. Results are
// read from the sink's lines, the control's counters and the site's log.
constexpr IID kEvents = {0x5E11A001, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};

class InputControl final : public COleControl {
public:
    InputControl() { InitializeIIDs(&IID_IDispatch, &kEvents); }

    const vx::DispatchTable& GetDispatchMap() const override {
        static const vx::DispatchTable table({});
        return table;
    }
    void GetClassID(CLSID* clsid) override { *clsid = GUID_NULL; }
    UINT GetUserTypeNameID() override { return 0; }
    DWORD GetMiscStatus() override { return 0; }
    // With DblClick masked out, a double-click message has no event of its own, and the release
    // after it counts as another click. The double-click test depends on this.
    DWORD GetStockEventMask() const override { return STOCKEVENTS_ALL & ~STOCKEVENT_DBLCLICK; }

    // The control's own map: creation, and a right-button press it claims before the stock one.
    const vx::MessageMap* GetMessageMap() const override {
        static constexpr vx::MessageMapEntry entries[] = {
            vx::MapMessage<WM_CREATE, &InputControl::OnCreate>(),
            vx::MapMessage<WM_RBUTTONDOWN, &InputControl::OnRButtonDown>(),
        };
        // The link to the stock map lets messages not listed above go on to the stock handlers.
        // Entries and map are both static because the caller receives a pointer to them.
        static const vx::MessageMap map{COleControl::GetThisMessageMap(), entries};
        return &map;
    }
    int OnCreate(LPCREATESTRUCTA create) {
        ++creates;
        // The base result is passed on, since a -1 from WM_CREATE would abort the creation of the
        // window.
        return COleControl::OnCreate(create);
    }
    void OnRButtonDown(UINT flags, POINT point) {
        ++rightPresses;
        // The stock handler still has to see the press: it fires MouseDown and notes the button,
        // without which the release would give no click.
        COleControl::OnRButtonDown(flags, point);
    }
    // Recording takes the place of the base behaviour, so clicks are found in this list and not
    // among the sink's events.
    void OnClick(USHORT button) override { clicks.push_back(button); }
    void OnDraw(CDC* dc, const RECT& bounds, const RECT&) override {
        HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
        FillRect(dc->GetSafeHdc(), &bounds, brush);
        DeleteObject(brush);
    }

    using COleControl::FireKeyDown;
    using COleControl::m_bPendingUIActivation;
    using COleControl::m_nDblClkButtons;
    using COleControl::m_nHeldButtons;

    int creates = 0;
    int rightPresses = 0;
    std::vector<USHORT> clicks;
};

// A container's frame window, which offers the control nothing.
class Frame final : public vx::ComObject<Frame, IOleInPlaceFrame> {
public:
    HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetBorder(RECT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, WORD) override { return E_NOTIMPL; }
};

// The container: its window, the control's place in it, and what it hears of activation.
class Site final : public vx::ComObject<Site, IOleClientSite, IOleInPlaceSite> {
public:
    HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    // The form returned here becomes the parent of the control's window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        *window = form;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    // The activation callbacks write to one log, so tests can check their order as well as their
    // presence.
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { log.push_back("inplace"); return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { log.push_back("uiactivate"); return S_OK; }
    // The frame goes out with a reference of its own, which the caller has to release. The same
    // rectangle serves as position and clip, and there is no separate document window.
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** givenFrame, IOleInPlaceUIWindow** document,
                                               RECT* position, RECT* clip, OLEINPLACEFRAMEINFO*) override {
        *givenFrame = frame.CopyOut();
        *document = nullptr;
        *position = *clip = place;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { log.push_back("uideactivate"); return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { log.push_back("inplacedeactivate"); return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

    HWND form = nullptr;
    ComPtr<IOleInPlaceFrame> frame;
    // A window 100 wide and 30 high at (10, 20) in the form. The edges and pixels checked in the
    // tests are worked out from these numbers.
    RECT place{10, 20, 110, 50};
    std::vector<std::string> log;
};

// Records each event as "DISPID(args)"; a handler for one event can run a reaction.
class Sink final : public vx::ComObject<Sink, IDispatch> {
public:
    // The sink offers IDispatch alone, so a request for the event IID is answered with that.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == kEvents) return ComObject::QueryInterface(IID_IDispatch, object);
        return ComObject::QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { *count = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        std::string line = std::to_string(id) + "(";
        // Arguments are stored last first, so counting down lists them in declared order: for
        // "-605(1,1,5,6)" the button comes from slot 3 and y from slot 0. Testing before
        // decrementing also makes an event without arguments skip the loop.
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            // A by-reference value is read before any reaction runs, so the line shows the key
            // code as it was fired. -999 marks an argument type that the expected lines do not
            // contain.
            long value = arg.vt == VT_I2 ? arg.iVal : arg.vt == VT_I4 ? arg.lVal : arg.vt == (VT_I2 | VT_BYREF) ? *arg.piVal : -999;
            line += std::to_string(value) + (i ? "," : "");
        }
        events.push_back(line + ")");
        // Comes after the line is stored, because a reaction may overwrite arguments or tear down
        // the control.
        if (id == reactTo && reaction) reaction(params);
        return S_OK;
    }
    std::vector<std::string> events;
    DISPID reactTo = 0;
    std::function<void(DISPPARAMS*)> reaction;
};

class ControlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Windows, keys and pointer are shared by the whole process, so leftovers of an earlier
        // test are cleared before anything is created.
        vx::ResetWindows();
        vx::ResetKeyState();
        vx::ResetPointer();
        vx::SetClockDriven(1000000000);
        WNDCLASSA formClass{0, DefWindowProcA, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "Form"};
        ASSERT_TRUE(RegisterClassA(&formClass));
        site = vx::MakeCom<Site>();
        // A popup without a frame at the screen's origin, so positions in the form equal the
        // screen coordinates GetWindowRect returns.
        site->form = CreateWindowExA(0, "Form", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                     nullptr, nullptr);
        control = new InputControl;
        // The references held by the fixture keep the control alive; the raw control pointer
        // merely looks inside it.
        identity = ComPtr<IUnknown>::Adopt(control->GetControllingUnknown());
        object = identity.As<IOleObject>();
        object->SetClientSite(site.Get());
        sink = vx::MakeCom<Sink>();
        ComPtr<IConnectionPoint> point;
        identity.As<IConnectionPointContainer>()->FindConnectionPoint(kEvents, point.Put());
        DWORD cookie = 0;
        point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie);
    }
    // A test that has already destroyed the control leaves object null, and the closing is
    // skipped. Otherwise the control is closed and parted from its site while references still
    // hold it, and the windows are cleared last.
    void TearDown() override {
        if (object) {
            object->Close(OLECLOSE_NOSAVE);
            object->SetClientSite(nullptr);
        }
        object.Reset();
        identity.Reset();
        vx::ResetWindows();
    }
    // Must run before Mouse, which sends to the window stored here. The place is passed
    // explicitly, unlike in the test that leaves it to the site.
    void Activate() {
        ASSERT_EQ(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, nullptr, &site->place), S_OK);
        window = control->GetSafeHwnd();
        ASSERT_TRUE(IsWindow(window));
    }
    // Coordinates are relative to the control's window. held describes the buttons and modifier
    // keys the message reports, so a left press includes kLeftButton and its release leaves it
    // out.
    LRESULT Mouse(UINT message, int x, int y, vx::InputKeys held = vx::kNoKeys) {
        return vx::SendMouseMessage(window, message, POINT{x, y}, held);
    }

    ComPtr<Site> site;
    InputControl* control = nullptr;
    ComPtr<IUnknown> identity;
    ComPtr<IOleObject> object;
    ComPtr<Sink> sink;
    HWND window = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(ControlWindow, InPlaceActivationCreatesTheWindowAndDeactivationDestroysIt) {
    EXPECT_EQ(control->GetSafeHwnd(), nullptr);
    Activate();
    EXPECT_EQ(control->creates, 1);
    EXPECT_EQ(GetParent(window), site->form);
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 50);
    // GetHwnd returns the handle as a LONG, so the expected value is narrowed in the same way.
    EXPECT_EQ(control->GetHwnd(), static_cast<LONG>(reinterpret_cast<std::intptr_t>(window)));

    // The rectangle is in the form's coordinates, so it moves the window as well as resizing it:
    // the right edge lands on 40, where a resize alone would give 50.
    const RECT moved{0, 0, 40, 20};
    identity.As<IOleInPlaceObject>()->SetObjectRects(&moved, &moved);
    GetWindowRect(window, &r);
    EXPECT_EQ(r.right, 40);

    ASSERT_EQ(identity.As<IOleInPlaceObject>()->InPlaceDeactivate(), S_OK);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(control->GetSafeHwnd(), nullptr);
    // In-place activation by itself does not activate the user interface, so the log has no UI
    // entries on the way in or out.
    EXPECT_EQ(site->log, (Events{"inplace", "inplacedeactivate"}));
}

TEST_F(ControlWindow, ActivationWithoutAPlaceTakesTheSitesAndReleasesTheFrameItGives) {
    site->frame = vx::MakeCom<Frame>();
    // With a null rectangle the position has to come from the site's GetWindowContext, which also
    // hands over the frame.
    ASSERT_EQ(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, nullptr, nullptr), S_OK);
    RECT r;
    ASSERT_TRUE(GetWindowRect(control->GetSafeHwnd(), &r));
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 50);
    // Release returns the remaining count, so this pair reads it without changing it. A count of 1
    // is the site's own reference, which shows that the control gave back the one it received.
    site->frame->AddRef();
    EXPECT_EQ(site->frame->Release(), 1u);
}

TEST_F(ControlWindow, AWindowTooLargeForItsPixelsFailsTheCallThatNeedsIt) {
    // 100000 by 100000 is ten billion pixels, too many to allocate.
    const RECT huge{0, 0, 100000, 100000};
    EXPECT_EQ(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, nullptr, &huge), E_OUTOFMEMORY);
    EXPECT_EQ(control->GetSafeHwnd(), nullptr);
    // The attempt fails before the site is told of an activation, so it has no deactivation to
    // wait for.
    EXPECT_EQ(site->log, Events{});

    // A failed attempt must leave the control able to activate normally, and the failed resize
    // after it must keep the old 100 by 30 window.
    Activate();
    EXPECT_EQ(identity.As<IOleInPlaceObject>()->SetObjectRects(&huge, &huge), E_OUTOFMEMORY);
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.right - r.left, site->place.right - site->place.left);
    EXPECT_EQ(r.bottom - r.top, site->place.bottom - site->place.top);
}

TEST_F(ControlWindow, ClickFiresMouseDownClickAndMouseUpWithStockArguments) {
    Activate();
    Mouse(WM_LBUTTONDOWN, 5, 6, vx::kLeftButton | vx::kShiftKey);
    // The press takes the capture, so the release reaches the control even when the pointer has
    // left its window.
    EXPECT_EQ(GetCapture(), window);
    Mouse(WM_LBUTTONUP, 7, 8, vx::kControlKey | vx::kAltKey);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(control->clicks, (std::vector<USHORT>{LEFT_BUTTON}));
    // The arguments are button, shift state, x and y. Shift alone is 1 in the first line; Control
    // and Alt add up to 2 + 4 = 6 in the second.
    EXPECT_EQ(sink->events, (Events{"-605(1,1,5,6)", "-607(1,6,7,8)"}));
}

TEST_F(ControlWindow, ReleaseOutsideOrWithoutAPressFiresNoClick) {
    Activate();
    Mouse(WM_LBUTTONUP, 5, 5);  // a release whose press the control never saw
    EXPECT_TRUE(sink->events.empty());
    Mouse(WM_MBUTTONDOWN, 5, 5, vx::kMiddleButton);
    Mouse(WM_LBUTTONDOWN, 5, 5, vx::kMiddleButton | vx::kLeftButton);
    // x = 500 lies beyond the window's width of 100, and the later x = -1 lies just left of it.
    // Neither release is inside, so neither makes a click.
    Mouse(WM_MBUTTONUP, 500, 5, vx::kLeftButton);
    EXPECT_EQ(GetCapture(), window);  // the left button is still held
    Mouse(WM_LBUTTONUP, -1, 5);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(control->clicks.empty());
    // MouseUp is still fired for both releases, with the outside coordinates and their sign kept;
    // only the click is withheld.
    EXPECT_EQ(sink->events, (Events{"-605(4,0,5,5)", "-605(1,0,5,5)", "-607(4,0,500,5)", "-607(1,0,-1,5)"}));
}

TEST_F(ControlWindow, TheControlsOwnMapComesBeforeTheStockHandlers) {
    Activate();
    Mouse(WM_RBUTTONDOWN, 1, 2, vx::kRightButton);
    Mouse(WM_RBUTTONUP, 1, 2);
    EXPECT_EQ(control->rightPresses, 1);
    EXPECT_EQ(control->clicks, (std::vector<USHORT>{RIGHT_BUTTON}));
    // A single MouseDown shows that the control's handler passed the press on once and that the
    // stock map did not handle it a second time.
    EXPECT_EQ(sink->events, (Events{"-605(2,0,1,2)", "-607(2,0,1,2)"}));
}

TEST_F(ControlWindow, DoubleClickHoldsTheButtonWithoutAPublishedDblClick) {
    Activate();
    Mouse(WM_LBUTTONDOWN, 3, 3, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, 3, 3);
    // The second press arrives as this message in place of WM_LBUTTONDOWN, so its handler has to
    // hold the button and take the capture itself.
    Mouse(WM_LBUTTONDBLCLK, 3, 3, vx::kLeftButton);
    EXPECT_EQ(control->m_nHeldButtons, LEFT_BUTTON);
    EXPECT_EQ(control->m_nDblClkButtons, 0);
    EXPECT_EQ(GetCapture(), window);
    Mouse(WM_LBUTTONUP, 3, 3);
    // No DblClick: the second release clicks again.
    EXPECT_EQ(control->clicks, (std::vector<USHORT>{LEFT_BUTTON, LEFT_BUTTON}));
    // There is one MouseDown but two MouseUps: the double-click message fires no MouseDown, while
    // its release is reported as usual.
    EXPECT_EQ(sink->events, (Events{"-605(1,0,3,3)", "-607(1,0,3,3)", "-607(1,0,3,3)"}));
}

// Both leading arguments are sums of bits. Left, right and middle buttons are 1, 2 and 4, so left
// with middle gives 5; Shift, Control and Alt are 1, 2 and 4, so Shift with Control gives 3.
TEST_F(ControlWindow, MouseMoveReportsTheHeldButtonsFromTheMessageFlags) {
    Activate();
    struct Case {
        vx::InputKeys held;
        const char* event;
    };
    const Case cases[] = {
        {vx::kNoKeys, "-606(0,0,4,5)"},
        {vx::kLeftButton | vx::kMiddleButton, "-606(5,0,4,5)"},
        {vx::kRightButton | vx::kShiftKey | vx::kControlKey, "-606(2,3,4,5)"},
        {vx::kAltKey, "-606(0,4,4,5)"},
    };
    for (const Case& c : cases) {
        sink->events.clear();
        Mouse(WM_MOUSEMOVE, 4, 5, c.held);
        EXPECT_EQ(sink->events, (Events{c.event}));
    }
}

TEST_F(ControlWindow, KeyEventsPassKeyCodeByReferenceAndAZeroSwallowsTheKey) {
    Activate();
    vx::SendKeyMessage(window, WM_KEYDOWN, 'A', false, vx::kShiftKey);
    vx::SendKeyMessage(window, WM_SYSKEYDOWN, VK_F1, false, vx::kAltKey);
    vx::SendCharMessage(window, WM_CHAR, 'a', vx::kNoKeys);
    vx::SendKeyMessage(window, WM_KEYUP, 'A', false, vx::kNoKeys);
    // A system key fires the same KeyDown as an ordinary one, with Alt reported as 4. The
    // character message carries the code of 'a', 97, and no shift state.
    EXPECT_EQ(sink->events, (Events{"-602(65,1)", "-602(112,4)", "-603(97)", "-604(65,0)"}));

    // A handler may change KeyCode; the control sees the change.
    sink->reactTo = DISPID_KEYDOWN;
    // KeyCode is the first of two arguments, so the reversed order puts it in slot 1.
    sink->reaction = [](DISPPARAMS* params) { *params->rgvarg[1].piVal = 0; };
    USHORT code = 'B';
    // Fired directly, not through a message, so that the changed code can be read back from the
    // local variable.
    control->FireKeyDown(&code, 0);
    EXPECT_EQ(code, 0);
}

TEST_F(ControlWindow, CancelModeForgetsTheStockPress) {
    Activate();
    Mouse(WM_LBUTTONDOWN, 3, 3, vx::kLeftButton);
    // Cancelling gives up the capture and forgets the held button. The release that follows then
    // counts as one without a press and fires neither MouseUp nor a click.
    SendMessageA(window, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    Mouse(WM_LBUTTONUP, 3, 3);
    EXPECT_TRUE(control->clicks.empty());
    EXPECT_EQ(sink->events, (Events{"-605(1,0,3,3)"}));
}

TEST_F(ControlWindow, FocusDuringAPressLeavesUIActivationToTheRelease) {
    Activate();
    Mouse(WM_LBUTTONDOWN, 3, 3, vx::kLeftButton);
    // Focus arrives while the button is down, so UI activation is noted as pending, and the
    // release below carries it out and clears the flag.
    SetFocus(window);
    EXPECT_TRUE(control->m_bPendingUIActivation);
    EXPECT_FALSE(control->IsUIActive());
    Mouse(WM_LBUTTONUP, 3, 3);
    EXPECT_TRUE(control->IsUIActive());
    EXPECT_FALSE(control->m_bPendingUIActivation);
    EXPECT_EQ(site->log, (Events{"inplace", "uiactivate"}));
    // Focus arriving without a press UI-activates at once.
    identity.As<IOleInPlaceObject>()->UIDeactivate();
    // Focus goes to the form first, so that the next call is a real change of focus and not a
    // repeat on the window that already has it.
    SetFocus(site->form);
    SetFocus(window);
    EXPECT_TRUE(control->IsUIActive());
}

TEST_F(ControlWindow, AnEventHandlerMayDestroyTheControlInsideTheMessage) {
    Activate();
    // The MouseDown handler deactivates and releases the control, as a container's "destroy".
    sink->reactTo = DISPID_MOUSEDOWN;
    // Drops both references the fixture holds while the control is still inside its MouseDown
    // handling, so the code that runs after the event must not count on them. The raw control
    // pointer is not to be used afterwards, and TearDown finds object null.
    sink->reaction = [this](DISPPARAMS*) {
        object->Close(OLECLOSE_NOSAVE);
        object->SetClientSite(nullptr);
        object.Reset();
        identity.Reset();
    };
    Mouse(WM_LBUTTONDOWN, 3, 3, vx::kLeftButton);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetCapture(), nullptr);
    // A message sent to the destroyed window is answered with 0.
    EXPECT_EQ(Mouse(WM_LBUTTONUP, 3, 3), 0);
}

TEST_F(ControlWindow, InvalidateControlRepaintsTheWindowThroughOnDraw) {
    Activate();
    // Finishes the first painting, so that the repaint checked later can only come from
    // InvalidateControl.
    vx::PumpMessages();
    HDC dc = GetDC(window);
    const RECT all{0, 0, 100, 30};
    // Covers the control's colour directly on the window. Such drawing invalidates nothing, so the
    // colour can return only through OnDraw.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
    EXPECT_FALSE(vx::AnyWindowInvalid());
    control->InvalidateControl();
    RECT update;
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.right, 100);
    vx::PumpMessages();
    auto image = vx::ComposeWindow(site->form);
    // In the form's picture the control covers x 10 to 109 and y 20 to 49. The first two points
    // are its opposite corners, and x = 110 is the first column outside.
    EXPECT_EQ(image->At(10, 20), vx::PixelFromColor(RGB(10, 20, 30)));
    EXPECT_EQ(image->At(109, 49), vx::PixelFromColor(RGB(10, 20, 30)));
    EXPECT_NE(image->At(110, 49), vx::PixelFromColor(RGB(10, 20, 30)));
}

TEST_F(ControlWindow, WithoutAWindowTheServicesAnswerForTheControlsSize) {
    // Nothing is activated in this test, so the size set here is what GetClientRect has to go by,
    // while the calls that need a window return null.
    control->SetInitialSize(80, 24);
    EXPECT_EQ(control->SetCapture(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(control->GetDC(), nullptr);
    RECT client;
    control->GetClientRect(&client);
    EXPECT_EQ(client.right, 80);
    EXPECT_EQ(client.bottom, 24);
    control->InvalidateControl();  // no window to invalidate: nothing breaks
}

}  // namespace
