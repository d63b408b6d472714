// Dialogs from a template's bytes through the system's dialog manager.
#include "portable/window/dialog_from_template.h"

namespace vx {
namespace {

LPCDLGTEMPLATEA TemplateOf(std::span<const BYTE> dialogTemplate) {
    return reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data());
}

// A hidden window to be the parent of a child dialog that is made only to be measured.
struct MeasuringParent {
    MeasuringParent()
        : window(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)) {}
    ~MeasuringParent() {
        if (window) DestroyWindow(window);
    }
    MeasuringParent(const MeasuringParent&) = delete;
    MeasuringParent& operator=(const MeasuringParent&) = delete;
    HWND window;
};

}  // namespace

HWND CreateDialogFromTemplate(HINSTANCE instance, std::span<const BYTE> dialogTemplate, HWND parent, DLGPROC proc,
                              LPARAM param) {
    if (dialogTemplate.empty()) return nullptr;
    return CreateDialogIndirectParamA(instance, TemplateOf(dialogTemplate), parent, proc, param);
}

INT_PTR DialogBoxFromTemplate(HINSTANCE instance, std::span<const BYTE> dialogTemplate, HWND parent, DLGPROC proc,
                              LPARAM param) {
    if (dialogTemplate.empty()) return -1;
    return DialogBoxIndirectParamA(instance, TemplateOf(dialogTemplate), parent, proc, param);
}

// The dialog is made, hidden, by the system and measured, so that its font and units are the
// system's own. A page's template is a child's: it gets a hidden parent of its own.
SIZE DialogTemplateSize(std::span<const BYTE> dialogTemplate) {
    if (dialogTemplate.empty()) return SIZE{0, 0};
    MeasuringParent parent;
    HWND dialog = CreateDialogIndirectParamA(nullptr, TemplateOf(dialogTemplate), parent.window, nullptr, 0);
    if (!dialog) return SIZE{0, 0};
    RECT client{};
    GetClientRect(dialog, &client);
    DestroyWindow(dialog);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

}  // namespace vx
