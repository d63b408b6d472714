// COleControl's window: in-place activation creates it, the stock handlers of its message map
// turn mouse and key messages into the stock events, WM_PAINT draws with OnDraw.
#include <algorithm>

#include "framework/olecontrol.h"
#include "framework/olecontrol_parts.h"
#include "gdi/rect.h"
#include "ole/dispids.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/paint.h"

namespace {

// Shift 1, Ctrl 2, Alt 4, from the key state of the message being handled.
SHORT StockShiftState() {
    SHORT shift = 0;
    // A negative result means the high bit is set, that is, the key is down. Shift and Alt
    // together give 1 + 4 = 5.
    if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
    if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
    if (GetKeyState(VK_MENU) < 0) shift |= 4;
    return shift;
}

// The message's flags can't be passed on as they are: MK_SHIFT and MK_CONTROL lie between
// MK_RBUTTON and MK_MBUTTON. Bits other than the three buttons are dropped.
USHORT ButtonsFromFlags(UINT flags) {
    USHORT buttons = 0;
    if (flags & MK_LBUTTON) buttons |= LEFT_BUTTON;
    if (flags & MK_RBUTTON) buttons |= RIGHT_BUTTON;
    if (flags & MK_MBUTTON) buttons |= MIDDLE_BUTTON;
    return buttons;
}

bool AnyMouseButtonDown() {
    return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
}

// Holds one counted reference for the length of a scope. Copying is barred because a copy would
// release a reference it never took.
class KeepAlive {
public:
    explicit KeepAlive(COleControl* control) : control_(control) { control_->ExternalAddRef(); }
    ~KeepAlive() { control_->ExternalRelease(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    COleControl* control_;
};

}  // namespace

const vx::MessageMap* COleControl::GetThisMessageMap() {
    static constexpr vx::MessageMapEntry entries[] = {
        vx::MapMessage<WM_PAINT, &COleControl::OnPaint>(),
        vx::MapMessage<WM_CREATE, &COleControl::OnCreate>(),
        vx::MapMessage<WM_LBUTTONDOWN, &COleControl::OnLButtonDown>(),
        vx::MapMessage<WM_LBUTTONUP, &COleControl::OnLButtonUp>(),
        vx::MapMessage<WM_LBUTTONDBLCLK, &COleControl::OnLButtonDblClk>(),
        vx::MapMessage<WM_RBUTTONDOWN, &COleControl::OnRButtonDown>(),
        vx::MapMessage<WM_RBUTTONUP, &COleControl::OnRButtonUp>(),
        vx::MapMessage<WM_RBUTTONDBLCLK, &COleControl::OnRButtonDblClk>(),
        vx::MapMessage<WM_MBUTTONDOWN, &COleControl::OnMButtonDown>(),
        vx::MapMessage<WM_MBUTTONUP, &COleControl::OnMButtonUp>(),
        vx::MapMessage<WM_MBUTTONDBLCLK, &COleControl::OnMButtonDblClk>(),
        vx::MapMessage<WM_MOUSEMOVE, &COleControl::OnMouseMove>(),
        vx::MapMessage<WM_KEYDOWN, &COleControl::OnKeyDown>(),
        vx::MapMessage<WM_KEYUP, &COleControl::OnKeyUp>(),
        vx::MapMessage<WM_SYSKEYDOWN, &COleControl::OnSysKeyDown>(),
        vx::MapMessage<WM_SYSKEYUP, &COleControl::OnSysKeyUp>(),
        vx::MapMessage<WM_CHAR, &COleControl::OnChar>(),
        vx::MapMessage<WM_CANCELMODE, &COleControl::OnCancelMode>(),
        vx::MapMessage<WM_SETFOCUS, &COleControl::OnSetFocus>(),
        vx::MapMessage<WM_KILLFOCUS, &COleControl::OnKillFocus>(),
    };
    // Linked to CWnd's map, so messages without an entry above can still find the base class's
    // handlers.
    static const vx::MessageMap map{CWnd::GetThisMessageMap(), entries};
    return &map;
}

LRESULT COleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(m_pModuleState);
    // A handler can fire an event in which the container lets go of its last reference. This one
    // keeps the members readable until the message is done, among them the `m_hWnd` that handlers
    // compare after an event. It is declared after the module state and so destroyed before it: a
    // final release still runs under the control's module state.
    KeepAlive keepAlive(this);
    return CWnd::WindowProc(message, wParam, lParam);
}

// --- Window services -----------------------------------------------------------------------

CWnd* COleControl::SetCapture() { return m_hWnd ? CWnd::SetCapture() : nullptr; }

BOOL COleControl::ReleaseCapture() {
    // Only the capture this control holds is its to release.
    if (m_hWnd && ::GetCapture() == m_hWnd) return ::ReleaseCapture();
    return FALSE;
}

CWnd* COleControl::GetCapture() { return CWnd::GetCapture(); }
CWnd* COleControl::SetFocus() { return m_hWnd ? CWnd::SetFocus() : nullptr; }
CWnd* COleControl::GetFocus() { return CWnd::GetFocus(); }

void COleControl::GetClientRect(LPRECT rect) const {
    if (m_hWnd) {
        CWnd::GetClientRect(rect);
        return;
    }
    // Without a window the rectangle comes from the control's stored size, with its origin at 0,0
    // as for a real client area.
    int cx = 0;
    int cy = 0;
    GetControlSize(&cx, &cy);
    *rect = RECT{0, 0, cx, cy};
}

CDC* COleControl::GetDC(LPCRECT, DWORD) {
    if (!m_hWnd) return nullptr;
    auto dc = std::make_unique<CDC>();
    dc->Attach(::GetDC(m_hWnd));
    // The list owns the wrapper and the caller only borrows it. Each CDC is a separate heap
    // object, so the pointer stays good when the vector grows. It ends with ReleaseDC or, at the
    // latest, with DestroyControlWindow.
    m_dcs.push_back(std::move(dc));
    return m_dcs.back().get();
}

int COleControl::ReleaseDC(CDC* dc) {
    auto it = std::find_if(m_dcs.begin(), m_dcs.end(), [dc](const auto& held) { return held.get() == dc; });
    // A pointer that GetDC didn't give, or one already released, isn't in the list and gives 0.
    if (it == m_dcs.end()) return 0;
    int released = ::ReleaseDC(m_hWnd, (*it)->Detach());
    m_dcs.erase(it);
    return released;
}

// --- Activation ----------------------------------------------------------------------------

BOOL COleControl::CreateControlWindow(HWND parent, const RECT& position) {
    // Without CS_DBLCLKS Windows would send a second button-down in place of the double-click
    // messages in the map. The two redraw styles repaint the whole control when its width or
    // height changes.
    LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursorA(nullptr, IDC_ARROW));
    m_rcPos = position;
    // CreateEx takes a width and height, not a right and bottom edge: a position of 10,20 to
    // 110,70 makes a window of 100 by 50.
    return CreateEx(0, windowClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, position.left, position.top,
                    position.right - position.left, position.bottom - position.top, parent, nullptr);
}

void COleControl::DestroyControlWindow() {
    // Contexts still on loan go back first, while the window they were taken from exists.
    for (auto& dc : m_dcs) ::ReleaseDC(m_hWnd, dc->Detach());
    m_dcs.clear();
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

HRESULT COleControl::OnActivateInPlace(BOOL uiActivate, const MSG*) {
    return ActivateInPlace(uiActivate, nullptr, nullptr);
}

// The container's window and the control's place in it come from the verb, else from the site.
HRESULT COleControl::ActivateInPlace(BOOL uiActivate, HWND parent, LPCRECT place) {
    ComPtr<IOleInPlaceSite> site;
    // A site without this interface leaves `site` empty. Each later step that needs it is then
    // skipped and activation goes on without the container's say.
    if (m_pClientSite) m_pClientSite->QueryInterface(uuidof<IOleInPlaceSite>(), site.PutVoid());
    if (!m_bInPlaceActive) {
        // A refusal is S_FALSE, a success code, hence the comparison with S_OK.
        if (site && site->CanInPlaceActivate() != S_OK) return E_FAIL;
        // The place is the caller's if given, else the site's answer below, else the last known
        // position.
        RECT position = place ? *place : m_rcPos;
        if (site) {
            if (!parent) site->GetWindow(&parent);
            if (!place) {
                // The frame and document windows are for menus and border space, which the
                // control does not negotiate: released again at once.
                ComPtr<IOleInPlaceFrame> frame;
                ComPtr<IOleInPlaceUIWindow> document;
                RECT clip;
                OLEINPLACEFRAMEINFO frameInfo{sizeof(OLEINPLACEFRAMEINFO)};
                site->GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo);
            }
        }
        // Without a container window the control is active without a window of its own. A window
        // that cannot be made is, as a rule, one too large for the memory its pixels need.
        if (parent && !m_hWnd && !CreateControlWindow(parent, position)) return E_OUTOFMEMORY;
        m_rcPos = position;
        // Set before the site is told, so a call back into the control during the notification
        // finds it active and doesn't create a second window. The earlier failure exits leave the
        // flag unset.
        m_bInPlaceActive = TRUE;
        if (site) site->OnInPlaceActivate();
    }
    // Outside the block above on purpose: a control already active in place can be raised to UI
    // active by a later call.
    if (uiActivate && !m_bUIActive) {
        // Must be set before SetFocus, which delivers WM_SETFOCUS at once. OnSetFocus returns when
        // it sees this flag; otherwise it would start activation again from inside.
        m_bUIActive = TRUE;
        m_bPendingUIActivation = FALSE;
        if (site) site->OnUIActivate();
        HWND focus = ::GetFocus();
        // Focus already on the window or one of its children stays there, so a child control
        // doesn't lose it.
        if (m_hWnd && focus != m_hWnd && !IsChild(m_hWnd, focus)) SetFocus();
    }
    return S_OK;
}

void COleControl::FinishPendingUIActivation() {
    // Completes what OnSetFocus put off while a mouse button was down; ButtonUp calls it last.
    if (!m_bInPlaceActive || m_bUIActive || !m_bPendingUIActivation) return;
    HWND focus = ::GetFocus();
    // If focus has moved elsewhere meanwhile, activation isn't forced. The flag stays set for a
    // later button release.
    if (!m_hWnd || (focus != m_hWnd && !IsChild(m_hWnd, focus))) return;
    m_bPendingUIActivation = FALSE;
    OnActivateInPlace(TRUE, nullptr);
}

// --- Stock mouse handling ------------------------------------------------------------------

void COleControl::ButtonDown(USHORT button, UINT, POINT point) {
    // Captured on the first button only, so that the release arrives even when the pointer has
    // left the window.
    if (m_nHeldButtons == 0) SetCapture();
    m_nHeldButtons |= button;
    // The event may run container code that destroys the window or makes another. Comparing the
    // handle before and after tells whether the rest of the handler still applies.
    HWND window = m_hWnd;
    FireMouseDown(button, static_cast<USHORT>(StockShiftState()), point.x, point.y);
    if (m_hWnd != window) return;  // a handler destroyed the window
    // A plain press ends any double-click mark on this button, so its release counts as a click
    // again.
    m_nDblClkButtons &= ~button;
}

void COleControl::ButtonUp(USHORT button, UINT, POINT point) {
    // A release without a press seen here is ignored, for instance one that follows OnCancelMode,
    // which clears the held buttons.
    if (m_nHeldButtons == 0) return;
    m_nHeldButtons &= ~button;
    // With left and right both held, releasing one keeps the capture; only the last release gives
    // it up.
    if (m_nHeldButtons == 0) ReleaseCapture();
    HWND window = m_hWnd;
    RECT client;
    GetClientRect(&client);
    // A click needs a release inside the client area and no double-click mark. PtInRect leaves out
    // the right and bottom edges: in a client area 100 wide, x = 99 is inside and x = 100 is not.
    // The click comes before the mouse-up event.
    if (!(m_nDblClkButtons & button) && PtInRect(&client, point)) OnClick(button);
    if (m_hWnd != window) return;
    FireMouseUp(button, static_cast<USHORT>(StockShiftState()), point.x, point.y);
    if (m_hWnd != window) return;
    m_nDblClkButtons &= ~button;
    FinishPendingUIActivation();
}

void COleControl::ButtonDblClk(USHORT button, UINT, POINT) {
    // Windows sends the double-click message instead of the second button-down, so capture and
    // held state have to be set up here too.
    SetCapture();
    m_nHeldButtons |= button;
    // The mark makes the second release skip OnClick: press, release, double-click, release gives
    // one click and one double-click. Where the control doesn't publish the double-click event no
    // mark is set, and the second release is a second click.
    if (GetStockEventMask() & STOCKEVENT_DBLCLICK) {
        HWND window = m_hWnd;
        FireDblClick();
        if (m_hWnd != window) return;
        m_nDblClkButtons |= button;
    }
}

void COleControl::OnLButtonDown(UINT flags, POINT point) { ButtonDown(LEFT_BUTTON, flags, point); }
void COleControl::OnLButtonUp(UINT flags, POINT point) { ButtonUp(LEFT_BUTTON, flags, point); }
void COleControl::OnLButtonDblClk(UINT flags, POINT point) { ButtonDblClk(LEFT_BUTTON, flags, point); }
void COleControl::OnRButtonDown(UINT flags, POINT point) { ButtonDown(RIGHT_BUTTON, flags, point); }
void COleControl::OnRButtonUp(UINT flags, POINT point) { ButtonUp(RIGHT_BUTTON, flags, point); }
void COleControl::OnRButtonDblClk(UINT flags, POINT point) { ButtonDblClk(RIGHT_BUTTON, flags, point); }
void COleControl::OnMButtonDown(UINT flags, POINT point) { ButtonDown(MIDDLE_BUTTON, flags, point); }
void COleControl::OnMButtonUp(UINT flags, POINT point) { ButtonUp(MIDDLE_BUTTON, flags, point); }
void COleControl::OnMButtonDblClk(UINT flags, POINT point) { ButtonDblClk(MIDDLE_BUTTON, flags, point); }

void COleControl::OnMouseMove(UINT flags, POINT point) {
    HWND window = m_hWnd;
    FireMouseMove(ButtonsFromFlags(flags), static_cast<USHORT>(StockShiftState()), point.x, point.y);
    // Default processing needs the window the message was sent to, so it is skipped if the handler
    // destroyed it.
    if (m_hWnd == window) Default();
}

void COleControl::OnCancelMode() {
    Default();
    // The held buttons are forgotten along with the capture, so a release arriving later fires
    // neither a click nor a mouse-up.
    if (m_nHeldButtons) ReleaseCapture();
    m_nHeldButtons = 0;
    m_nDblClkButtons = 0;
}

// --- Stock keyboard handling ---------------------------------------------------------------

void COleControl::FireKeyEvent(DISPID id, DWORD published, USHORT* keyCode, SHORT shift) {
    if (!(GetStockEventMask() & published)) return;
    // The event takes the key code by reference. A local SHORT receives the handler's change,
    // which is then copied back for the caller. The reference is good only during FireEvent. When
    // the event isn't published the code stays as it was.
    SHORT code = static_cast<SHORT>(*keyCode);
    FireEvent(id, vx::EventParams().ShortRef(&code).Short(shift));
    *keyCode = static_cast<USHORT>(code);
}

void COleControl::OnKeyDown(UINT key, UINT, UINT) {
    auto code = static_cast<USHORT>(key);
    HWND window = m_hWnd;
    FireKeyDown(&code, StockShiftState());
    // A handler cancels the key by setting the code to 0; default processing then doesn't see it.
    if (code != 0 && m_hWnd == window) Default();
}

void COleControl::OnKeyUp(UINT key, UINT, UINT) {
    auto code = static_cast<USHORT>(key);
    HWND window = m_hWnd;
    FireKeyUp(&code, StockShiftState());
    if (code != 0 && m_hWnd == window) Default();
}

// Keys pressed with Alt arrive as system key messages and fire the same events as ordinary ones;
// Alt shows as 4 in the shift state.
void COleControl::OnSysKeyDown(UINT key, UINT repeat, UINT flags) { OnKeyDown(key, repeat, flags); }
void COleControl::OnSysKeyUp(UINT key, UINT repeat, UINT flags) { OnKeyUp(key, repeat, flags); }

void COleControl::OnChar(UINT character, UINT, UINT) {
    auto code = static_cast<USHORT>(character);
    HWND window = m_hWnd;
    FireKeyPress(&code);
    // As for key-down, 0 from the handler swallows the character.
    if (code != 0 && m_hWnd == window) Default();
}

// --- Focus, creation, painting -------------------------------------------------------------

void COleControl::OnSetFocus(CWnd*) {
    Default();
    if (!m_bInPlaceActive || m_bUIActive) return;
    // A button that is down suggests that focus came from a click. Activating now would put the
    // activation between the press and its events, so it waits for ButtonUp. Focus that comes by
    // keyboard or from code activates at once.
    if (AnyMouseButtonDown()) m_bPendingUIActivation = TRUE;
    else OnActivateInPlace(TRUE, nullptr);
}

void COleControl::OnKillFocus(CWnd*) { Default(); }

int COleControl::OnCreate(LPCREATESTRUCTA create) { return CWnd::OnCreate(create); }

void COleControl::OnPaint() {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(m_hWnd, &paint);
    if (!hdc) return;
    RECT client;
    CWnd::GetClientRect(&client);
    CDC dc;
    dc.Attach(hdc);
    // OnDraw gets the whole client area as its bounds and, separately, the part that needs
    // repainting, so layout doesn't depend on what was uncovered.
    OnDraw(&dc, client, paint.rcPaint);
    // Detached before EndPaint, which is what gives a context from BeginPaint back.
    dc.Detach();
    EndPaint(m_hWnd, &paint);
}

// --- Stock events --------------------------------------------------------------------------

void COleControl::FireMouseDown(USHORT button, USHORT shift, int x, int y) {
    // An event missing from the control's stock mask is dropped here, so the mouse handlers can
    // call without asking first.
    if (!(GetStockEventMask() & STOCKEVENT_MOUSEDOWN)) return;
    // The order button, shift, x, y is the event's signature; handlers receive the arguments by
    // position.
    FireEvent(DISPID_MOUSEDOWN, vx::EventParams()
                                    .Short(static_cast<SHORT>(button))
                                    .Short(static_cast<SHORT>(shift))
                                    .Long(x)
                                    .Long(y));
}

void COleControl::FireMouseUp(USHORT button, USHORT shift, int x, int y) {
    if (!(GetStockEventMask() & STOCKEVENT_MOUSEUP)) return;
    FireEvent(DISPID_MOUSEUP, vx::EventParams()
                                  .Short(static_cast<SHORT>(button))
                                  .Short(static_cast<SHORT>(shift))
                                  .Long(x)
                                  .Long(y));
}

void COleControl::FireMouseMove(USHORT button, USHORT shift, int x, int y) {
    if (!(GetStockEventMask() & STOCKEVENT_MOUSEMOVE)) return;
    FireEvent(DISPID_MOUSEMOVE, vx::EventParams()
                                    .Short(static_cast<SHORT>(button))
                                    .Short(static_cast<SHORT>(shift))
                                    .Long(x)
                                    .Long(y));
}

void COleControl::FireKeyDown(USHORT* keyCode, SHORT shift) {
    FireKeyEvent(DISPID_KEYDOWN, STOCKEVENT_KEYDOWN, keyCode, shift);
}
void COleControl::FireKeyUp(USHORT* keyCode, SHORT shift) { FireKeyEvent(DISPID_KEYUP, STOCKEVENT_KEYUP, keyCode, shift); }

void COleControl::FireKeyPress(USHORT* character) {
    if (!(GetStockEventMask() & STOCKEVENT_KEYPRESS)) return;
    // Same by-reference exchange as FireKeyEvent, but without a shift state, as this event has the
    // character as its only argument.
    SHORT code = static_cast<SHORT>(*character);
    FireEvent(DISPID_KEYPRESS, vx::EventParams().ShortRef(&code));
    *character = static_cast<USHORT>(code);
}

void COleControl::FireDblClick() {
    // ButtonDblClk has already tested the mask for its own mark; the test here covers other
    // callers.
    if (GetStockEventMask() & STOCKEVENT_DBLCLICK) FireEvent(DISPID_DBLCLICK, vx::EventParams());
}
