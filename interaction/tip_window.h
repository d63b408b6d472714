// CVXTipWnd: the tooltip's popup window. It sizes itself to its text, sits centred under the
// pointer on the screen and paints the text in the system's tooltip colours (the new look) or
// pale yellow and black (the old look). Deleting the object destroys the window and its font.
#pragma once

#include "framework/cdc.h"
#include "framework/wnd.h"

class CVXTipWnd : public CWnd {
public:
    // Creates and shows the popup for `text` near the screen point (x, y), owned by `parent`,
    // without taking the activation.
    CVXTipWnd(HWND parent, LPCSTR text, int x, int y);
    ~CVXTipWnd() override;

    BOOL bNewLook = FALSE;
    // The tip's own font; the stock variable-pitch font when none could be made, nothing on a
    // double-byte system.
    HFONT hFont = nullptr;

protected:
    const vx::MessageMap* GetMessageMap() const override;

private:
    void OnPaint();
};
