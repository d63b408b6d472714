// CVXCmdCtrl: the Tessarin Command Button. One object per button on a form; it holds every
// property value, the layout boxes, the enable model and the data-binding references, and the
// subsystems (automation/, render/, interaction/, databinding/) are its member functions.
//
// The state members are public: the dispatch table binds two of them (Style, DataSource) as
// plain member properties, and the unit tests check what input or an assignment leaves in
// them (the face, the layout boxes, the enable model), which automation does not show.
#pragma once

#include <memory>
#include <string>

#include "com/connection.h"
#include "com/variant_value.h"
#include "framework/cdc.h"
#include "framework/olecontrol.h"
#include "framework/pictholder.h"
#include "interaction/owned_accelerator.h"
#include "interaction/tip_window.h"
#include "ole/cursor.h"
#include "ole/control_internals.h"

namespace render {
struct CaptionStage;
}

class CVXCmdCtrl : public COleControl {
public:
    CVXCmdCtrl();
    ~CVXCmdCtrl() override;

    // --- State, in declaration order ----------------------------------------------------
    // The INotifyDBEvents interface part: the bound cursor's sink. It has no identity of its
    // own; QueryInterface, AddRef and Release are the control's (databinding/notify_sink.cpp).
    class XNotifyDBEvents final : public INotifyDBEvents {
    public:
        explicit XNotifyDBEvents(CVXCmdCtrl* control) : control_(control) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;
        HRESULT STDMETHODCALLTYPE OKToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;
        HRESULT STDMETHODCALLTYPE Cancelled(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;
        HRESULT STDMETHODCALLTYPE SyncBefore(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;
        HRESULT STDMETHODCALLTYPE AboutToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;
        HRESULT STDMETHODCALLTYPE FailedToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;
        HRESULT STDMETHODCALLTYPE SyncAfter(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;
        HRESULT STDMETHODCALLTYPE DidEvent(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons) override;

    private:
        CVXCmdCtrl& Control() { return *control_; }
        CVXCmdCtrl* control_;
    } m_xNotifyDBEvents{this};
    // The data source's INotifyDBEvents connection while connected.
    ComPtr<IConnectionPoint> pConnPoint;
    ComPtr<IConnectionPointContainer> pConnPointContainer;
    DWORD dwAdviseCookie = 0;
    CPictureHolder picPicture;
    OLE_COLOR clrLight = 0;
    OLE_COLOR clrShade = 0;
    OLE_COLOR clrBorder = 0;
    SHORT nBevelWidth = 0;
    SHORT nButtonState = 0;  // 0 down, 1 up
    BOOL bToggle = FALSE;
    FLOAT fZoomFactor = 0.0f;
    SHORT nCaptionPosition = 0;  // 0 top, 1 bottom, 2 left, 3 right, 4 overlaid
    SHORT nBorderStyle = 0;      // 0 none, 1 rounded, 2 square
    BOOL bSizePicture = FALSE;
    BOOL bMouseFocus = FALSE;
    CPictureHolder picDown;
    CPictureHolder picDisabled;
    SHORT nDataMethod = 0;
    vx::Variant varBookmark;
    SHORT nMultiLine = 0;  // 0 single line, 1 centred, 2 left, 3 right
    OLE_COLOR clrChisel = 0;
    SHORT nChiselText = 0;  // 0 none, 1 inset, 2 raised
    OLE_COLOR clrDisabled = 0;
    std::string strToolTip;
    SHORT nMousePointer = 0;  // 0..15 standard pointers, 99 MouseIcon
    CPictureHolder picMouseIcon;
    // Picture box: left, top, then the picture's width and height in the right and bottom slots.
    RECT rPic{};
    RECT rText{};
    BOOL bNewLook = FALSE;
    BOOL bTracking = FALSE;
    BOOL bOwnPicDisabled = FALSE;
    BOOL bEnableAllowed = FALSE;
    BOOL bEnableRequested = FALSE;
    BOOL bEnabled = FALSE;
    BOOL bCanMove = FALSE;
    SHORT nAppearance = 0;
    SHORT nStyle = 0;  // 0 command button, 1 button-bar button
    // One counted reference; a raw pointer because the dispatch layer stores it (DataSource).
    IUnknown* pDataSource = nullptr;
    SHORT nHoverState = 0;  // 0 idle, 1 tooltip delay running, 2 tooltip shown
    std::unique_ptr<CVXTipWnd> pToolTipWnd;  // the tooltip window while shown
    interaction::OwnedAccelerator accelMnemonic;  // the table last given to the container
    // The image of the derived disabled picture while picDisabled shows it; its picture object
    // does not own it. Empty for a derived picture that came in with a loaded property set,
    // whose picture object owns its own image.
    CBitmap bmpOwnDisabled;

    // --- Accessors bound by the dispatch table (automation/) -----------------------------
    BSTR GetFontName();
    void SetFontName(LPCSTR name);
    BOOL GetFontBold();
    void SetFontBold(BOOL value);
    BOOL GetFontItalic();
    void SetFontItalic(BOOL value);
    BOOL GetFontUnderline();
    void SetFontUnderline(BOOL value);
    FLOAT GetFontSize();
    void SetFontSize(FLOAT points);
    BOOL GetFontStrikethru();
    void SetFontStrikethru(BOOL value);

    OLE_COLOR GetLightColor();
    void SetLightColor(OLE_COLOR color);
    OLE_COLOR GetShadeColor();
    void SetShadeColor(OLE_COLOR color);
    OLE_COLOR GetBorderColor();
    void SetBorderColor(OLE_COLOR color);
    OLE_COLOR GetChiselColor();
    void SetChiselColor(OLE_COLOR color);
    OLE_COLOR GetDisabledColor();
    void SetDisabledColor(OLE_COLOR color);

    SHORT GetBevelWidth();
    void SetBevelWidth(SHORT width);
    SHORT GetButtonState();
    void SetButtonState(SHORT state);
    BOOL GetToggle();
    void SetToggle(BOOL toggle);
    BOOL GetValue();
    void SetValue(BOOL ignored);
    FLOAT GetZoomFactor();
    void SetZoomFactor(FLOAT zoom);
    SHORT GetCaptionPosition();
    void SetCaptionPosition(SHORT position);
    SHORT GetBorderStyle();
    void SetBorderStyle(SHORT style);
    BOOL GetBorder();
    void SetBorder(BOOL border);
    BOOL GetRoundedCorners();
    void SetRoundedCorners(BOOL rounded);
    SHORT GetColorSource();
    void SetColorSource(SHORT source);
    BOOL GetSizePicture();
    void SetSizePicture(BOOL size);
    BOOL GetMouseFocus();
    void SetMouseFocus(BOOL focus);
    SHORT GetMultiLine();
    void SetMultiLine(SHORT multiLine);
    SHORT GetChiselText();
    void SetChiselText(SHORT chisel);
    SHORT GetAppearance();
    void SetAppearance(SHORT appearance);
    LONG GetHdnHeight();
    void SetHdnHeight(LONG);
    LONG GetHdnWidth();
    void SetHdnWidth(LONG);
    // Style is stored by the dispatch layer; this runs after each assignment.
    void OnStyleChanged();

    BOOL GetEnabled();
    void SetEnabled(BOOL enabled);
    SHORT GetDataMethod();
    void SetDataMethod(SHORT method);
    VARIANT GetBookmark();
    void SetBookmark(const VARIANT& bookmark);
    // DataSource is stored by the dispatch layer; this runs after each assignment.
    void OnDataSourceChanged();
    BSTR GetToolTip();
    void SetToolTip(LPCSTR text);
    SHORT GetMousePointer();
    void SetMousePointer(SHORT pointer);

    IDispatch* GetPictureDown();
    void SetPictureDown(IDispatch* picture);
    IDispatch* GetMouseIcon();
    void SetMouseIcon(IDispatch* picture);

    // --- Layout (render/layout.cpp) -------------------------------------------------------
    void RecalcLayout();
    // The picture shown now: pressed beats disabled beats the normal picture.
    CPictureHolder& CurrentPicture();

    // --- Painting (render/) ---------------------------------------------------------------
    void OnDraw(CDC* pdc, const RECT& rcBounds, const RECT& rcInvalid) override;
    void OnDrawMetafile(CDC* pdc, const RECT& rcBounds) override;
    BOOL OnEraseBkgnd(CDC* pdc);
    void OnPaletteChanged(CWnd* focusWindow);
    BOOL OnQueryNewPalette();
    // Copies the bitmap selected into `src` into `dest` as one DIB at rc's top-left corner,
    // scaled to rc when `stretch` is true.
    void CopyBitmapAsDIB(CDC* dest, CDC* src, const RECT& rc, BOOL stretch);
    // The caption stage of OnDraw: text, chisel passes and the focus rectangle.
    void DrawCaption(CDC* pdc, const render::CaptionStage& stage);
    // A focus frame is drawn: a command button, enabled, MouseFocus, and focused or the
    // container's default button.
    bool FocusFrameWanted();
    // The control's window has the keyboard focus.
    bool HasFocus();
    BOOL AmbientDisplayAsDefault();

    // --- Disabled picture (render/disabled_picture.cpp) -----------------------------------
    void MakeDisabledPicture();
    void FreeDisabledPicture();

    // --- Picture and PictureDisabled (control/properties_pictures.cpp) --------------------
    IDispatch* GetPicture();
    void SetPicture(IDispatch* picture);
    IDispatch* GetPictureDisabled();
    void SetPictureDisabled(IDispatch* picture);

    // --- Clicks (interaction/click.cpp) ---------------------------------------------------
    // The one path of a completed click: QueryMethod, Click, then the record action.
    void PerformClick();
    void OnClick(USHORT button) override;

    // --- Input (interaction/) -------------------------------------------------------------
    // The press step of a left-button press or double click.
    void BeginPress();
    // The stock press and release bookkeeping (focus, capture, held buttons, MouseDown,
    // OnClick, MouseUp); false when an event handler destroyed the window meanwhile.
    bool StockButtonDown(USHORT button, POINT point);
    bool StockButtonUp(USHORT button, POINT point);
    // 1 Shift, 2 Ctrl, 4 Alt, as the message being handled has them.
    SHORT ShiftState();
    // Closes the tooltip or stops its delay, and gives up the capture.
    void HideTip();
    // Opens the tooltip when the pointer is still over the button.
    void ShowTip();
    // Shows the pointer MousePointer asks for at once (after an assignment).
    void RefreshPointer();

    void OnLButtonDblClk(UINT flags, POINT point);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnMouseMove(UINT flags, POINT point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* newWindow);
    void OnSetFocus(CWnd* oldWindow);
    int OnCreate(LPCREATESTRUCTA create);
    void OnTimer(UINT_PTR id);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnSysColorChange();
    void OnCancelMode();
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    void OnMButtonDown(UINT flags, POINT point);
    void OnRButtonDown(UINT flags, POINT point);
    void OnMButtonUp(UINT flags, POINT point);
    void OnRButtonUp(UINT flags, POINT point);
    void OnMButtonDblClk(UINT flags, POINT point);
    void OnRButtonDblClk(UINT flags, POINT point);
    void OnWindowPosChanged(WINDOWPOS* position);

    // --- Events (automation/events.cpp) ---------------------------------------------------
    void FireQueryMethod(SHORT* cancel);

    // --- Data binding (databinding/) ------------------------------------------------------
    // Set while any button of the process recomputes availability: a notification reaching
    // any button meanwhile is dropped instead of handled re-entrantly.
    static inline BOOL bAvailabilityBusy = FALSE;

    // Registers the sink with the current data source (after dropping any earlier registration).
    void ConnectNotifications();
    // Recomputes bCanMove and bEnableAllowed for the DataMethod and applies the enable model.
    void UpdateEnableAllowed();
    // Runs the DataMethod's action on the cursor; failures go to ReportDataError.
    void PerformRecordAction();
    // Fires the stock Error event with the HRESULT's code and the message the error table gives.
    void ReportDataError(HRESULT hr);

    // The sink's handlers, in interface order; only DidEvent acts, none vetoes anything.
    virtual HRESULT OKToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);
    virtual HRESULT Cancelled(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);
    virtual HRESULT SyncBefore(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);
    virtual HRESULT AboutToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);
    virtual HRESULT FailedToDo(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);
    virtual HRESULT SyncAfter(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);
    virtual HRESULT DidEvent(DWORD eventWhat, ULONG reasonCount, DBNOTIFYREASON* reasons);

    // --- What the control reports to its container (control/control.cpp) -----------------
    void GetClassID(CLSID* clsid) override;
    UINT GetUserTypeNameID() override;
    DWORD GetMiscStatus() override;
    std::vector<CLSID> GetPropPageIDs() override;
    UINT GetTypeInfoCount() override;
    HRESULT GetTypeLib(LCID lcid, ITypeLib** library) override;

    void OnResetState() override;

    // --- Design time (designtime/) ----------------------------------------------------------
    // The About box, modal (the stock AboutBox method).
    void AboutBox();
    // Property browsers' questions: BorderStyle's texts and values, the stock pages.
    BOOL OnGetDisplayString(DISPID id, std::string& text) override;
    BOOL OnMapPropertyToPage(DISPID id, CLSID* page, BOOL* optional) override;
    BOOL OnGetPredefinedStrings(DISPID id, std::vector<std::string>& strings, std::vector<DWORD>& cookies) override;
    BOOL OnGetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) override;
    // One verb: string 200, "&Properties...", run by COleControl::OnProperties.
    std::span<const VerbMapEntry> GetVerbMap() const override;

    // The automation surface, public so that tests can hold it against the type library.
    const vx::DispatchTable& GetDispatchMap() const override;

protected:
    // Adds the INotifyDBEvents part and the inspection part to the control's identity.
    std::span<const InterfaceMapEntry> GetInterfaceMap() const override;
    void DoPropExchange(CPropExchange* px) override;
    BOOL OnSetExtent(const SIZEL* size) override;
    void OnTextChanged() override;
    void OnFontChanged() override;
    const vx::MessageMap* GetMessageMap() const override;
    DWORD GetStockEventMask() const override;
    void OnGetControlInfo(CONTROLINFO* info) override;
    void OnMnemonic(const MSG* msg) override;
    void OnAmbientPropertyChange(DISPID id) override;

private:
    // The steps of OnDraw around the caption stage (render/paint.cpp).
    void DrawFacePicture(CDC* pdc, const RECT& rcPicture);
    void DrawNewLookEdges(CDC* pdc, RECT rcFace, COLORREF back);
    void DrawClassicEdges(CDC* pdc, RECT rcFace);

    // Shared tail of most setters: modified, layout (when asked), repaint, notify.
    enum class Relayout { no, yes };
    void PropertyChanged(DISPID id, Relayout relayout);
    // The seven colour properties set to their system colours (ColorSource = 1).
    void UseSystemColors();
    // The default-caption rule of DataMethod in design mode.
    void ApplyDefaultCaption();
    // The bookmark enabling rule (run mode, DataMethod 4).
    void ApplyBookmarkAvailability();
    // Reconciles bEnabled with bEnableRequested and bEnableAllowed.
    void ApplyEnableModel();
    void ResetFontFromDefaults();
    // A picture getter's answer: in run mode an uninitialised holder first gets an empty picture.
    IDispatch* PictureForCaller(CPictureHolder& holder);
    // A boolean font sub-property: the font call, then modified, layout, repaint, notify.
    void SetFontFlag(HRESULT (STDMETHODCALLTYPE IFont::*put)(BOOL), BOOL value, DISPID id);
    // Drops the data source's notification connection (data binding; destruction needs it).
    void DisconnectNotifications();

    // Input helpers (interaction/).
    // RecalcLayout, then a repaint of the whole control with erase.
    void Redraw();
    // The UI is dead or the button disabled: mouse input neither presses nor clicks.
    bool InputRefused();
    [[nodiscard]] bool InsideClient(POINT point) const;
    // ButtonState down and tracking, as a press begins (a down toggle keeps its face).
    void PressFace();
    void FinishPendingUIActivation();
    void OtherButtonDown(USHORT button, int virtualKey, POINT point);
    void OtherButtonUp(USHORT button, POINT point);
    bool OtherButtonDblClk(USHORT button, POINT point);
    void HoverStep(POINT point);
    void ResetPointerOnce();

    // The inspection part: the internal state a test container may ask for, which the
    // automation interface does not show (control/internal_state.cpp).
    struct InspectPart final : IVxControlInspect {
        explicit InspectPart(CVXCmdCtrl* control) : owner(control) {}
        CVXCmdCtrl* owner;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
            return owner->ExternalQueryInterface(iid, object);
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return owner->ExternalAddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return owner->ExternalRelease(); }
        HRESULT STDMETHODCALLTYPE GetState(VXCONTROLSTATE* state) override;
    } m_xInspect{this};
};
