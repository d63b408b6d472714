// COleControl: the base class of an OLE control. It is the control's COM identity (IDispatch
// through the control's dispatch table, events through a connection point, the embedding,
// in-place, control, view, persistence and design-time interfaces), keeps the stock properties
// (BackColor, ForeColor, Font, Caption, hWnd) and the control's extent, and offers the
// services a control calls on its container: repaint requests, the modified flag, property
// notifications, ambient properties, errors and events. In-place activation gives it a child
// window of the container's window (olecontrol_window.cpp): the stock handlers of its message
// map fire the stock mouse and key events, and WM_PAINT draws with OnDraw.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "com/connection.h"
#include "com/dispatch.h"
#include "com/unknown.h"
#include "framework/dispatch_exception.h"
#include "framework/dispatch_map.h"
#include "framework/event_params.h"
#include "framework/fontholder.h"
#include "framework/module_state.h"
#include "framework/propexchange.h"
#include "framework/wnd.h"
#include "ole/browsing.h"
#include "ole/control_site.h"
#include "ole/inplace.h"
#include "ole/object.h"
#include "ole/persist.h"

struct ITypeLib;
class CDC;

inline constexpr USHORT LEFT_BUTTON = 0x01;
inline constexpr USHORT RIGHT_BUTTON = 0x02;
inline constexpr USHORT MIDDLE_BUTTON = 0x04;

// The stock events a control publishes (GetStockEventMask); the stock handlers fire only those.
inline constexpr DWORD STOCKEVENT_CLICK = 0x00000001;
inline constexpr DWORD STOCKEVENT_DBLCLICK = 0x00000002;
inline constexpr DWORD STOCKEVENT_KEYDOWN = 0x00000004;
inline constexpr DWORD STOCKEVENT_KEYPRESS = 0x00000008;
inline constexpr DWORD STOCKEVENT_KEYUP = 0x00000010;
inline constexpr DWORD STOCKEVENT_MOUSEDOWN = 0x00000020;
inline constexpr DWORD STOCKEVENT_MOUSEMOVE = 0x00000040;
inline constexpr DWORD STOCKEVENT_MOUSEUP = 0x00000080;
inline constexpr DWORD STOCKEVENT_ERROR = 0x00000100;
inline constexpr DWORD STOCKEVENTS_ALL = 0x000001FF;

class COleControl : public CWnd {
public:
    COleControl();
    virtual ~COleControl();
    COleControl(const COleControl&) = delete;
    COleControl& operator=(const COleControl&) = delete;

    // COM identity.
    IUnknown* GetControllingUnknown();
    HRESULT ExternalQueryInterface(REFIID iid, void** object);
    ULONG ExternalAddRef();
    ULONG ExternalRelease();

    // --- Services the control calls -------------------------------------------------------
    // Asks for a repaint of the control (all of it when `rect` is null).
    void InvalidateControl(LPCRECT rect = nullptr, BOOL erase = TRUE);
    void SetModifiedFlag(BOOL modified = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // Tells the container's property-notification sinks that property `id` changed.
    void BoundPropertyChanged(DISPID id);
    // Tells the container to ask for the control information (the mnemonic) again.
    void ControlInfoChanged();

    // Raise an automation error to the caller of the current property access; they do not
    // return. `helpContext` -1 leaves the context to the platform (0).
    [[noreturn]] void ThrowError(SCODE scode, UINT descriptionId, UINT helpContext = static_cast<UINT>(-1));
    [[noreturn]] void ThrowError(SCODE scode, LPCSTR description, UINT helpContext = static_cast<UINT>(-1));
    [[noreturn]] void GetNotSupported();
    [[noreturn]] void SetNotSupported();

    // Events: handlers run before FireEvent returns and may change by-reference arguments.
    void FireEvent(DISPID id, const vx::EventParams& params);
    void FireClick();
    // The stock Error event; unless a handler sets CancelDisplay the description is shown to
    // the user.
    void FireError(SCODE scode, LPCSTR description, UINT helpId = 0);

    // Ambient properties of the container, with the defaults when it does not supply them.
    BOOL GetAmbientProperty(DISPID id, VARTYPE vt, void* value);
    BOOL AmbientUserMode();
    BOOL AmbientUIDead();
    std::string AmbientDisplayName();
    OLE_COLOR AmbientBackColor();
    OLE_COLOR AmbientForeColor();

    // An OLE colour as RGB: a system colour (0x80 in the high byte) is looked up now.
    COLORREF TranslateColor(OLE_COLOR color, HPALETTE palette = nullptr);

    // The control's size in pixels.
    void GetControlSize(int* cx, int* cy) const;
    BOOL SetControlSize(int cx, int cy);
    // The size a new control asks its container for, in pixels.
    void SetInitialSize(int cx, int cy);

    // Stock properties.
    const std::string& InternalGetText() const { return m_strText; }
    BSTR GetText();
    void SetText(LPCSTR text);
    CFontHolder& InternalGetFont() { return m_font; }
    IDispatch* GetFont();
    void SetFont(IDispatch* font);
    OLE_COLOR GetBackColor();
    void SetBackColor(OLE_COLOR color);
    OLE_COLOR GetForeColor();
    void SetForeColor(OLE_COLOR color);
    LONG GetHwnd();
    void SetHwnd(LONG);
    void DoClick();

    IOleClientSite* GetClientSite() const { return m_pClientSite.Get(); }
    BOOL IsConvertingVBX() const { return m_bConvertVBX; }
    BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
    BOOL IsUIActive() const { return m_bUIActive; }

    // Reports a layout pass to a tracing container.
    void ReportLayoutPass();

    // --- The control's own window ------------------------------------------------------------
    // Without a window (not in-place active) the capture and focus calls do nothing and answer
    // null, and the client rectangle is the control's size.
    CWnd* SetCapture();
    BOOL ReleaseCapture();
    CWnd* GetCapture();
    CWnd* SetFocus();
    CWnd* GetFocus();
    void GetClientRect(LPRECT rect) const;
    // A DC over the client area (null without a window); give it back with ReleaseDC.
    CDC* GetDC(LPCRECT rect = nullptr, DWORD flags = 0);
    int ReleaseDC(CDC* dc);

    // In-place activation: creates the window in the container's window when not active yet;
    // `uiActivate` also makes the control UI-active and gives its window the focus.
    HRESULT OnActivateInPlace(BOOL uiActivate, const MSG* msg);

    static const vx::MessageMap* GetThisMessageMap();

protected:
    // --- What a control overrides --------------------------------------------------------
    virtual const vx::DispatchTable& GetDispatchMap() const = 0;
    virtual void DoPropExchange(CPropExchange* px);
    virtual void OnResetState();
    virtual void GetClassID(CLSID* clsid) = 0;
    virtual UINT GetUserTypeNameID() = 0;
    virtual DWORD GetMiscStatus() = 0;
    virtual std::vector<CLSID> GetPropPageIDs();
    virtual UINT GetTypeInfoCount() { return 0; }
    virtual HRESULT GetTypeLib(LCID lcid, ITypeLib** library);

    // Extra interfaces a control adds to its identity (its own interface parts).
    struct InterfaceMapEntry {
        const IID* iid;
        IUnknown* (*get)(COleControl* self);
    };
    virtual std::span<const InterfaceMapEntry> GetInterfaceMap() const { return {}; }

    // Painting: the container's device context and the rectangle to fill. A metafile target
    // gets OnDrawMetafile, which draws with OnDraw unless the control says otherwise.
    virtual void OnDraw(CDC* dc, const RECT& bounds, const RECT& invalid);
    virtual void OnDrawMetafile(CDC* dc, const RECT& bounds);

    virtual BOOL OnSetExtent(const SIZEL* size);
    virtual void OnClick(USHORT button);
    virtual void OnTextChanged();
    virtual void OnFontChanged();
    virtual void OnBackColorChanged();
    virtual void OnForeColorChanged();
    virtual void OnAmbientPropertyChange(DISPID id);
    virtual void OnGetControlInfo(CONTROLINFO* info);
    virtual void OnMnemonic(const MSG* msg);
    virtual BOOL OnGetDisplayString(DISPID id, std::string& text);
    virtual BOOL OnMapPropertyToPage(DISPID id, CLSID* page, BOOL* optional);
    virtual BOOL OnGetPredefinedStrings(DISPID id, std::vector<std::string>& strings, std::vector<DWORD>& cookies);
    virtual BOOL OnGetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value);

    // The control's own OLE verbs, numbered from 1 in this order, listed by EnumVerbs under
    // their string; DoVerb runs the handler.
    struct VerbMapEntry {
        UINT nameId;
        BOOL (COleControl::*handler)(const MSG* msg, HWND parent, LPCRECT rect);
    };
    virtual std::span<const VerbMapEntry> GetVerbMap() const { return {}; }
    // The "Properties" verb (and OLEIVERB_PROPERTIES): the site's property frame, else a modal
    // frame of the control's own on its GetPropPageIDs pages.
    virtual BOOL OnProperties(const MSG* msg, HWND parent, LPCRECT rect);

    // --- The window side ------------------------------------------------------------------
    const vx::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    // Keeps the control alive for the message: a handler may release it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The stock events the control publishes (STOCKEVENT_ flags).
    virtual DWORD GetStockEventMask() const { return STOCKEVENTS_ALL; }

    // Stock handlers (the base class's message map). Button presses capture the mouse while a
    // button is held and fire MouseDown; releases fire OnClick for a release inside the client
    // area (unless the press was a double click that fired DblClick), then MouseUp; a release
    // also finishes a pending UI activation.
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnLButtonDblClk(UINT flags, POINT point);
    void OnRButtonDown(UINT flags, POINT point);
    void OnRButtonUp(UINT flags, POINT point);
    void OnRButtonDblClk(UINT flags, POINT point);
    void OnMButtonDown(UINT flags, POINT point);
    void OnMButtonUp(UINT flags, POINT point);
    void OnMButtonDblClk(UINT flags, POINT point);
    // MouseMove with Button from the flags (1 left, 2 right, 4 middle), then default processing.
    void OnMouseMove(UINT flags, POINT point);
    // KeyDown/KeyUp (KeyCode by reference, Shift); a handler that sets KeyCode to 0 swallows
    // the key, else default processing follows. WM_SYSKEYDOWN and WM_SYSKEYUP fire them too.
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSysKeyUp(UINT key, UINT repeat, UINT flags);
    // KeyPress (KeyAscii by reference), the same way.
    void OnChar(UINT character, UINT repeat, UINT flags);
    // Abandons the stock press: the held buttons are forgotten and the capture released.
    void OnCancelMode();
    // Focus arriving at an in-place active control UI-activates it, or, while a mouse button is
    // down, leaves that pending until the button is released.
    void OnSetFocus(CWnd* oldWindow);
    void OnKillFocus(CWnd* newWindow);
    int OnCreate(LPCREATESTRUCTA create);
    // OnDraw with the client rectangle on the paint DC.
    void OnPaint();

    // The stock events, fired when GetStockEventMask publishes them.
    void FireMouseDown(USHORT button, USHORT shift, int x, int y);
    void FireMouseUp(USHORT button, USHORT shift, int x, int y);
    void FireMouseMove(USHORT button, USHORT shift, int x, int y);
    void FireKeyDown(USHORT* keyCode, SHORT shift);
    void FireKeyUp(USHORT* keyCode, SHORT shift);
    void FireKeyPress(USHORT* character);
    void FireDblClick();

    // The stock mouse state: the buttons (LEFT_BUTTON ...) whose press is being tracked, and
    // those whose press began with a double click that fired DblClick.
    USHORT m_nHeldButtons = 0;
    USHORT m_nDblClkButtons = 0;
    // Set by focus arriving during a mouse press; the release consults it.
    BOOL m_bPendingUIActivation = FALSE;

    // The base class's part of the property set: extent and the stock properties.
    void ExchangeVersion(CPropExchange* px, DWORD versionDefault, BOOL convert = TRUE);
    void ExchangeExtent(CPropExchange* px);
    void ExchangeStockProps(CPropExchange* px);

    // The dispatch and event interface identifiers of the control's type library.
    void InitializeIIDs(const IID* dispatchIID, const IID* eventIID);

    OLE_COLOR m_clrBackColor = 0x8000000F;
    OLE_COLOR m_clrForeColor = 0x80000012;
    std::string m_strText;
    CFontHolder m_font;
    BOOL m_bConvertVBX = FALSE;

private:
    struct Parts;
    friend struct Parts;

    void FontChangedNotification();
    void ButtonDown(USHORT button, UINT flags, POINT point);
    void ButtonUp(USHORT button, UINT flags, POINT point);
    void ButtonDblClk(USHORT button, UINT flags, POINT point);
    void FinishPendingUIActivation();
    BOOL CreateControlWindow(HWND parent, const RECT& position);
    void DestroyControlWindow();
    void FireKeyEvent(DISPID id, DWORD published, USHORT* keyCode, SHORT shift);
    HRESULT ActivateInPlace(BOOL uiActivate, HWND parent, LPCRECT place);
    HRESULT DoOwnVerb(LONG verb, const MSG* msg, HWND parent, LPCRECT rect);
    HRESULT EnumerateVerbs(IEnumOLEVERB** verbs);

    ULONG m_refs = 1;
    AFX_MODULE_STATE* m_pModuleState;
    std::unique_ptr<Parts> m_parts;
    const IID* m_dispatchIID = nullptr;
    const IID* m_eventIID = nullptr;
    ComPtr<IOleClientSite> m_pClientSite;
    ComPtr<IDispatch> m_pAmbientDispatch;
    LONG m_cxExtent = 0;  // HIMETRIC
    LONG m_cyExtent = 0;
    BOOL m_bExtentSet = FALSE;
    BOOL m_bModified = FALSE;
    BOOL m_bInPlaceActive = FALSE;
    BOOL m_bUIActive = FALSE;
    RECT m_rcPos{0, 0, 0, 0};  // the window's place in the container's window
    std::vector<std::unique_ptr<CDC>> m_dcs;  // given out by GetDC
};
