// Dialog templates: a dialog and its items in dialog units, as the classic binary template
// (DLGTEMPLATE with DS_SETFONT, then one DLGITEMTEMPLATE per item, each DWORD-aligned, texts in
// UTF-16) that dialog resources hold. Modules build theirs with BuildDialogTemplate; the dialog
// manager reads any resource with ParseDialogTemplate, which refuses malformed bytes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/types.h"
#include "window/window.h"

// Dialog styles.
inline constexpr DWORD DS_SETFONT = 0x00000040;
inline constexpr DWORD DS_MODALFRAME = 0x00000080;
inline constexpr DWORD DS_CONTROL = 0x00000400;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_GROUP = 0x00020000;

// The predefined classes an item names by atom.
inline constexpr WORD kButtonAtom = 0x0080;
inline constexpr WORD kEditAtom = 0x0081;
inline constexpr WORD kStaticAtom = 0x0082;
inline constexpr WORD kComboBoxAtom = 0x0085;

namespace vx {

// A name that is either a text or a resource ordinal (an icon static's icon).
struct TemplateName {
    std::string text;
    std::optional<WORD> ordinal;

    friend bool operator==(const TemplateName&, const TemplateName&) = default;
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;
    WORD id = 0;
    WORD classAtom = kStaticAtom;
    TemplateName text;

    friend bool operator==(const DialogItemTemplate&, const DialogItemTemplate&) = default;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;
    std::string title;
    WORD pointSize = 8;  // with DS_SETFONT
    std::string faceName = "MS Sans Serif";
    std::vector<DialogItemTemplate> items;

    friend bool operator==(const DialogTemplate&, const DialogTemplate&) = default;
};

// The classic binary form; DS_SETFONT is added to the style.
[[nodiscard]] std::vector<BYTE> BuildDialogTemplate(const DialogTemplate& dialog);
// Nothing for bytes that end early, name a menu or a window class, or hold items of a class
// given by name (this dialog manager knows only the predefined atoms).
[[nodiscard]] std::optional<DialogTemplate> ParseDialogTemplate(std::span<const BYTE> bytes);

}  // namespace vx
