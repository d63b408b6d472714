// Dialogs from a template's bytes (a resource's or one built in memory), and the size such a
// dialog lays itself out to. The system's Indirect routines read a template as far as it goes;
// ours are told its size and read no further. The Windows build implements these with the
// system's dialog manager.
#pragma once

#include <span>

#include "window/dialog.h"

namespace vx {

// CreateDialogIndirectParamA and DialogBoxIndirectParamA over `dialogTemplate`.
HWND CreateDialogFromTemplate(HINSTANCE instance, std::span<const BYTE> dialogTemplate, HWND parent, DLGPROC proc,
                              LPARAM param);
INT_PTR DialogBoxFromTemplate(HINSTANCE instance, std::span<const BYTE> dialogTemplate, HWND parent, DLGPROC proc,
                              LPARAM param);

// The client size in pixels a dialog of this template gets; {0, 0} when it cannot be read.
[[nodiscard]] SIZE DialogTemplateSize(std::span<const BYTE> dialogTemplate);

}  // namespace vx
