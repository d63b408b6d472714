/*
 * Metric queries are answered from constants, except the screen size, which is asked of the
 * display on each call. Changing the system colours is the one operation here that reaches
 * windows, and its order matters: the colours are stored first, then top-level windows get their
 * message, then visible windows are invalidated, so that handlers and later painting find the new
 * values.
 */
#include "window/metrics.h"

#include <cstring>

#include "gdi/dc.h"
#include "gdi/syscolors.h"
#include "window/message.h"
#include "window/paint.h"
#include "window/window.h"

namespace {

// Every non-client font of the standard scheme is 8-point MS Sans Serif (bold for captions).
LOGFONTA SchemeFont(LONG weight) {
    LOGFONTA font{};
    // A negative height asks for the character height without internal leading: 8 points at 96 dpi
    // is 8 * 96 / 72 = 10.67, rounded to 11.
    font.lfHeight = -11;
    font.lfWeight = weight;
    font.lfCharSet = 0;  // ANSI
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    return font;
}

// Each top-level window is told, whatever it answers.
BOOL CALLBACK TellSysColorChange(HWND window, LPARAM) {
    SendMessageA(window, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return vx::GetScreenSize().cx;
    case SM_CYSCREEN: return vx::GetScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_MOUSEPRESENT: return 1;
    case SM_SWAPBUTTON: return 0;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_DBCSENABLED: return 0;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
    }
}

BOOL SystemParametersInfoA(UINT action, UINT, void* pvParam, UINT) {
    if (action != SPI_GETNONCLIENTMETRICS || !pvParam) return FALSE;
    auto* metrics = static_cast<NONCLIENTMETRICSA*>(pvParam);
    // The caller must fill in cbSize before the call; on a mismatch nothing is written to the
    // structure.
    if (metrics->cbSize != sizeof(NONCLIENTMETRICSA)) return FALSE;
    *metrics = NONCLIENTMETRICSA{sizeof(NONCLIENTMETRICSA), 1, 16, 16, 18, 18, SchemeFont(700), 12, 14,
                                 SchemeFont(700), 18, 18, SchemeFont(400), SchemeFont(400), SchemeFont(400)};
    return TRUE;
}

BOOL SetSysColors(int count, const int* indexes, const COLORREF* colors) {
    if (!vx::StoreSysColors(count, indexes, colors)) return FALSE;
    EnumChildWindows(nullptr, &TellSysColorChange, 0);
    for (HWND window : vx::AllWindows()) {
        // A child inside a hidden parent is skipped here; ShowWindow invalidates the whole tree
        // when that parent appears.
        if (IsWindowVisible(window)) InvalidateRect(window, nullptr, TRUE);
    }
    return TRUE;
}
