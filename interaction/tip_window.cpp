/*
 * Builds a tooltip popup in one pass: the constructor picks the look and the font, measures the
 * text on a screen DC, lets TipWindowRect turn the size into a place on the screen, then creates
 * the window and shows it. Drawing comes later, when the message map sends WM_PAINT to OnPaint.
 * Both steps use the same bNewLook and hFont, so the text is drawn in the font it was measured
 * with.
 */
#include "interaction/tip_window.h"

#include <array>
#include <optional>
#include <string_view>

#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/fonts.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"
#include "gdi/selection_guard.h"
#include "gdi/syscolors.h"
#include "gdi/text_out.h"
#include "interaction/tip_placement.h"
#include "system/version.h"
#include "window/cursor.h"
#include "window/metrics.h"
#include "window/paint.h"

namespace {

// A COLORREF keeps red in its low byte, so this is red 255, green 255, blue 128.
constexpr COLORREF kOldLookBackground = 0x0080FFFF;
constexpr COLORREF kOldLookText = 0x00000000;
// Save the bits under the window and redraw on a change of width.
constexpr UINT kTipClassStyle = CS_SAVEBITS | CS_HREDRAW;
// No size, no move, no z-order change, no activation; show.
constexpr UINT kShowWithoutActivating = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
// 0x800 + 0x2 is 0x802, and 0x1 + 0x2 + 0x4 + 0x10 + 0x40 is 0x57; headers with other flag values
// stop the build here.
static_assert(kTipClassStyle == 0x802 && kShowWithoutActivating == 0x57);

// Major version 4 is Windows 95 and NT 4.0. A failed version query gives the old look.
bool SystemHasNewLook() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwMajorVersion >= 4;
}

LOGFONTA TipFontDescription(bool newLook, HDC screen) {
    if (newLook) {
        NONCLIENTMETRICSA metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return metrics.lfStatusFont;
    }
    LOGFONTA font{};
    // Eight points in pixels: at 96 dots per inch 8 * 96 / 72 rounds to 11. The minus sign asks
    // for that character height, not cell height.
    font.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
    std::string_view face = "MS Sans Serif";
    // copy writes no NUL; the zero-filled description already holds one after the 13 characters.
    face.copy(font.lfFaceName, face.size());
    return font;
}

// A DC of the screen for measuring, released with the scope.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    // A copy would release the same DC a second time.
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    operator HDC() const { return dc_; }

private:
    HDC dc_;
};

// Pairs BeginPaint with EndPaint on every way out. BeginPaint also validates the update region,
// without which WM_PAINT would keep coming.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    [[nodiscard]] HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

SIZE ExtentOf(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPointA(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace

CVXTipWnd::CVXTipWnd(HWND parent, LPCSTR text, int x, int y) {
    bNewLook = SystemHasNewLook();
    // A string_view must not be built from a null pointer, so null text is measured as empty.
    const std::string_view tip = text ? text : "";
    ScreenDC screen;
    const LOGFONTA description = TipFontDescription(bNewLook, screen);
    hFont = CreateFontIndirectA(&description);
    if (!hFont && GetSystemMetrics(SM_DBCSENABLED) == 0) hFont = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));

    SIZE textSize{};
    int spaceWidth = 0;
    {
        // Without a font the DC keeps the one it has. The block ends the selection before the
        // window is made and while the screen DC is still held.
        std::optional<vx::SelectionGuard> selection;
        if (hFont) selection.emplace(screen, hFont);
        textSize = ExtentOf(screen, tip);
        spaceWidth = ExtentOf(screen, " ").cx;
    }
    const RECT place = interaction::TipWindowRect(textSize, spaceWidth, POINT{x, y}, interaction::SystemTipMetrics());

    LPCSTR className = AfxRegisterWndClass(kTipClassStyle, LoadCursorA(nullptr, IDC_ARROW));
    CreateEx(0, className, text, WS_POPUP | WS_BORDER, place.left, place.top, place.right - place.left,
             place.bottom - place.top, parent, nullptr);
    // The window was created without WS_VISIBLE, so this call is what shows it; the zeros are
    // ignored because of the no-move and no-size flags.
    SetWindowPos(nullptr, 0, 0, 0, 0, kShowWithoutActivating);
}

CVXTipWnd::~CVXTipWnd() {
    // The window goes first, while the font it paints with still exists.
    DestroyWindow();
    if (hFont) DeleteObject(hFont);
}

const vx::MessageMap* CVXTipWnd::GetMessageMap() const {
    static constexpr vx::MessageMapEntry entries[] = {
        vx::MapMessage<WM_PAINT, &CVXTipWnd::OnPaint>(),
    };
    static const vx::MessageMap map{CWnd::GetThisMessageMap(), entries};
    return &map;
}

void CVXTipWnd::OnPaint() {
    // The classic tip reads its text into a 255-character buffer, so at most 254 are drawn.
    std::array<char, 255> buffer{};
    const int length = GetWindowTextA(buffer.data(), static_cast<int>(buffer.size()));

    PaintScope paint(m_hWnd);
    RECT client{};
    GetClientRect(&client);
    // Declared after paint, so it is destroyed before EndPaint gives up the DC.
    std::optional<vx::SelectionGuard> selection;
    if (hFont) selection.emplace(paint.dc(), hFont);

    const COLORREF background = bNewLook ? GetSysColor(COLOR_INFOBK) : kOldLookBackground;
    const COLORREF foreground = bNewLook ? GetSysColor(COLOR_INFOTEXT) : kOldLookText;
    CBrush brush(background);
    if (brush.GetSafeHandle()) FillRect(paint.dc(), &client, brush);
    // Keeps TextOutA from filling the background behind the characters over the brush's colour.
    SetBkMode(paint.dc(), TRANSPARENT);
    SetTextColor(paint.dc(), foreground);
    const int spaceWidth = ExtentOf(paint.dc(), " ").cx;
    // Starts inside the margin TipWindowRect added: with one-pixel borders and a 3-pixel space
    // that is 2 * 1 + 3 = 5 pixels on each side.
    TextOutA(paint.dc(), spaceWidth, 1, buffer.data(), length);
}
