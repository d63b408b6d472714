// The dialog items the stock pages are laid out with (platform-internal), in dialog units of
// MS Sans Serif 8 as every page's template uses.
#pragma once

#include <vector>

#include "window/dialog_controls.h"
#include "window/dialog_template.h"

namespace vx::stock {

inline DialogItemTemplate Label(SHORT x, SHORT y, SHORT cx, const char* text) {
    return {SS_LEFT | WS_VISIBLE, 0, x, y, cx, 8, 0xFFFF, kStaticAtom, {text, std::nullopt}};
}
inline DialogItemTemplate Edit(WORD id, SHORT x, SHORT y, SHORT cx) {
    return {ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE | WS_TABSTOP, 0, x, y, cx, 12, id, kEditAtom, {}};
}
inline DialogItemTemplate DropList(WORD id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {CBS_DROPDOWNLIST | WS_VSCROLL | WS_VISIBLE | WS_TABSTOP, 0, x, y, cx, cy, id, kComboBoxAtom, {}};
}
inline DialogItemTemplate Check(WORD id, SHORT x, SHORT y, SHORT cx, const char* text) {
    return {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, x, y, cx, 10, id, kButtonAtom, {text, std::nullopt}};
}
inline DialogItemTemplate Button(WORD id, SHORT x, SHORT y, SHORT cx, const char* text) {
    return {BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, x, y, cx, 14, id, kButtonAtom, {text, std::nullopt}};
}

// A child page of 250 x 110 units holding `items`.
inline std::vector<BYTE> PageTemplate(std::vector<DialogItemTemplate> items) {
    DialogTemplate page;
    page.style = WS_CHILD | DS_CONTROL;
    page.cx = 250;
    page.cy = 110;
    page.items = std::move(items);
    return BuildDialogTemplate(page);
}

}  // namespace vx::stock
