/*
 * Describes two dialogs as data and turns each into template bytes. Small helpers fill in one item
 * each, with the style bits and measures its kind shares; the two public functions put those items
 * in a list and hand the whole to vx::BuildDialogTemplate. Positions and sizes are dialog units,
 * not pixels. The order of a list is the order in which Windows creates the controls, and so the
 * order in which Tab visits them.
 */
#include "resources/dialog_templates.h"

#include <string>

#include "resources/version_info.h"
#include "window/dialog_controls.h"
#include "window/dialog_template.h"

namespace {

using vx::DialogItemTemplate;

// As a 16-bit value this equals -1, the customary id of static items. Many items share it, so a
// lookup by it can't single one out.
constexpr WORD kNoId = 0xFFFF;  // labels and other items the code never reaches

// SS_NOPREFIX prints an ampersand as written; without it the character would vanish and underline
// the next letter.
DialogItemTemplate Text(DWORD align, SHORT x, SHORT y, SHORT cx, SHORT cy, std::string text, WORD id = kNoId) {
    return {align | SS_NOPREFIX | WS_VISIBLE | WS_GROUP, 0, x, y, cx, cy, id, kStaticAtom, {std::move(text), std::nullopt}};
}
// Leaves out SS_NOPREFIX on purpose of the ampersands in its texts: each marks a letter that, with
// Alt, moves the focus to the control following the label.
DialogItemTemplate Label(SHORT x, SHORT y, SHORT cx, std::string text) {
    return {SS_RIGHT | WS_VISIBLE, 0, x, y, cx, 8, kNoId, kStaticAtom, {std::move(text), std::nullopt}};
}
DialogItemTemplate Icon(SHORT x, SHORT y, WORD icon) {
    // The title is a resource number instead of a string: the text stays empty and the second
    // member names the icon.
    return {SS_ICON | WS_VISIBLE, 0, x, y, 18, 20, kNoId, kStaticAtom, {{}, icon}};
}
DialogItemTemplate BlackBar(WORD id, SHORT y) {
    return {SS_BLACKFRAME | WS_VISIBLE, 0, 0, y, 218, 2, id, kStaticAtom, {}};
}
// Passing 0 for `extra` drops ES_AUTOHSCROLL, and the box then accepts no more characters than fit
// its width. The short numeric fields of the property page use this.
DialogItemTemplate Edit(WORD id, SHORT x, SHORT y, SHORT cx, DWORD extra = ES_AUTOHSCROLL) {
    return {ES_LEFT | extra | WS_BORDER | WS_VISIBLE | WS_TABSTOP, 0, x, y, cx, 12, id, kEditAtom, {}};
}
// The height is the opened list's.
DialogItemTemplate DropList(WORD id, SHORT y, SHORT listHeight) {
    return {CBS_DROPDOWNLIST | WS_VSCROLL | WS_VISIBLE | WS_TABSTOP, 0, 75, y, 85, listHeight, id, kComboBoxAtom, {}};
}
DialogItemTemplate Check(WORD id, SHORT y, std::string text) {
    return {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 170, y, 76, 11, id, kButtonAtom, {std::move(text), std::nullopt}};
}
DialogItemTemplate Push(WORD id, SHORT y, std::string text) {
    return {BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 169, y, 80, 16, id, kButtonAtom, {std::move(text), std::nullopt}};
}
// The page's carriers of values it never shows: invisible and disabled.
DialogItemTemplate HiddenEdit(WORD id, DWORD extra = 0) {
    // Without WS_VISIBLE and WS_TABSTOP the user can neither see nor reach the item, yet code can
    // still read and set its text by id.
    return {ES_LEFT | ES_AUTOHSCROLL | extra | WS_BORDER | WS_DISABLED, 0, 0, 0, 10, 12, id, kEditAtom, {}};
}
DialogItemTemplate HiddenCheck(WORD id) {
    return {BS_AUTOCHECKBOX | WS_DISABLED, 0, 0, 0, 10, 10, id, kButtonAtom, {}};
}

}  // namespace

std::vector<BYTE> AboutBoxTemplate() {
    vx::DialogTemplate about;
    about.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    about.cx = 219;
    about.cy = 203;
    about.title = "About VXCmd Custom Control";
    about.items = {
        Icon(5, 5, 10),
        Text(SS_RIGHT, 27, 12, 75, 8, "Control:"),
        Text(SS_LEFT, 107, 12, 75, 8, "VXCmd32.OCX"),
        Text(SS_RIGHT, 24, 22, 78, 8, "Version:"),
        Text(SS_LEFT, 107, 22, 75, 8, std::string(kModuleVersionText)),
        Text(SS_RIGHT, 23, 31, 79, 8, "Date:"),
        Text(SS_LEFT, 107, 31, 75, 8, "1 June 2025"),
        BlackBar(301, 49),
        Icon(5, 79, 202),
        {BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 0, 175, 68, 37, 14, 1, kButtonAtom, {"OK", std::nullopt}},
        Text(SS_RIGHT, 45, 54, 48, 8, "Phone:"),
        Text(SS_LEFT, 97, 54, 52, 8, "555-0100"),
        Text(SS_RIGHT, 45, 64, 48, 8, "Fax:"),
        Text(SS_LEFT, 97, 64, 52, 8, "555-0101"),
        Text(SS_RIGHT, 44, 75, 48, 8, "Support:"),
        Text(SS_LEFT, 97, 75, 52, 8, "555-0102"),
        Text(SS_RIGHT, 43, 96, 48, 8, "Web:"),
        Text(SS_LEFT, 97, 96, 120, 8, "tessarin.example"),
        Text(SS_RIGHT, 43, 105, 48, 8, "E-mail:"),
        Text(SS_LEFT, 97, 105, 120, 8, "support@tessarin.example"),
        Text(SS_RIGHT, 43, 114, 48, 8, "Updates:"),
        Text(SS_LEFT, 97, 114, 120, 8, "tessarin.example/vxcmd"),
        Text(SS_CENTER, 7, 129, 197, 7, "Licences and volume sales: sales@tessarin.example"),
        BlackBar(302, 143),
        Text(SS_CENTER, 0, 146, 217, 10, "Tessarin Software"),
        Text(SS_CENTER, 1, 155, 217, 9, "Brimlock Controls Group"),
        Text(SS_CENTER, 1, 163, 217, 8, "12 Example Lane, Springfield"),
        Text(SS_CENTER, 1, 180, 217, 17, "Copyright \xA9 Tessarin Software. All rights reserved."),
    };
    return vx::BuildDialogTemplate(about);
}

std::vector<BYTE> PropertyPageTemplate() {
    vx::DialogTemplate page;
    // A child without caption or WS_VISIBLE, since the property frame hosts and shows it.
    // DS_CONTROL lets Tab move between the frame and the items in the page.
    page.style = WS_CHILD | DS_CONTROL;
    page.cx = 257;
    page.cy = 163;
    // Each label stands directly before its field; another item between them would take the focus
    // meant for the field. Rows are 15 units apart, with the label 2 units below the top of its
    // field: 32 against 30 for CaptionPosition. The marked letters all differ, so a new label
    // needs an unused one.
    page.items = {
        Label(0, 2, 68, "&Caption:"),         Edit(203, 75, 0, 175),
        Label(20, 17, 46, "T&oolTip:"),       Edit(234, 75, 15, 175),
        Label(0, 32, 68, "Caption&Position:"), DropList(205, 30, 56),
        Label(0, 47, 68, "Multi&Line:"),      DropList(206, 45, 48),
        Label(0, 62, 68, "ChiselTe&xt:"),     DropList(207, 60, 36),
        Label(0, 77, 68, "&Style:"),          DropList(221, 75, 34),
        Label(0, 92, 68, "&DataMethod:"),     DropList(218, 90, 91),
        Label(0, 107, 68, "&MousePointer:"),  DropList(220, 105, 131),
        Label(0, 122, 68, "&BorderStyle"),    DropList(209, 120, 36),
        Label(0, 137, 68, "Bevel&Width:"),    Edit(212, 75, 135, 24, 0),
        Label(0, 152, 68, "&ZoomFactor:"),    Edit(217, 75, 150, 38, 0),
        Check(213, 40, "&Toggle"),
        Check(214, 51, "ButtonState - &Up"),
        Check(215, 62, "Mouse&Focus"),
        Check(216, 73, "SizePictu&re"),
        Check(225, 84, "&Enabled"),
        Push(222, 107, "Save As Default"),
        Push(223, 126, "Reset Default"),
        Push(224, 145, "About..."),
    };
    // The hidden items come last, after everything Tab can reach. These seven edits, 226 to 232,
    // are the colour carriers.
    for (WORD id = 226; id <= 232; ++id) page.items.push_back(HiddenEdit(id, ES_READONLY));
    for (WORD id : {235, 236, 241, 242}) page.items.push_back(HiddenEdit(id));
    for (WORD id = 237; id <= 240; ++id) page.items.push_back(HiddenCheck(id));
    return vx::BuildDialogTemplate(page);
}
