/*
 * Answers message box requests with SDL's own modal box. The constructor installs an observer that
 * passes text, caption and type to Show, and the destructor puts the previous observer back. Show
 * translates the type into icon and button flags, and the button ids double as SDL's, so the
 * chosen id is the result.
 */
#include "app/sdl/sdl_message_box.h"

#include <vector>

namespace vxhost {
namespace {

Uint32 IconFlags(UINT type) {
    // These bits hold the icon: MB_OK | MB_ICONHAND leaves 0x10. A type without one of the three
    // icons shows none.
    switch (type & 0xF0) {
    case MB_ICONHAND: return SDL_MESSAGEBOX_ERROR;
    case MB_ICONEXCLAMATION: return SDL_MESSAGEBOX_WARNING;
    case MB_ICONASTERISK: return SDL_MESSAGEBOX_INFORMATION;
    default: return 0;
    }
}

int Show(SDL_Window* parent, const std::string& text, const std::string& caption, UINT type) {
    const int enter = vx::MessageBoxDefaultButton(type);
    // Escape answers Cancel, or No in a box without it; a box with neither has no such button.
    std::vector<SDL_MessageBoxButtonData> buttons;
    bool hasCancel = false;
    // A first pass is needed because No comes before Cancel in a Yes, No, Cancel box, and No's
    // flags depend on whether Cancel follows.
    for (const vx::MessageBoxButton& button : vx::MessageBoxButtons(type)) hasCancel |= button.id == IDCANCEL;
    for (const vx::MessageBoxButton& button : vx::MessageBoxButtons(type)) {
        Uint32 flags = button.id == enter ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        if (button.id == (hasCancel ? IDCANCEL : IDNO)) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back({flags, button.id, button.text});
    }
    const SDL_MessageBoxData box = {IconFlags(type), parent, caption.c_str(), text.c_str(),
                                    static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int chosen = 0;
    // If SDL cannot show the box, the caller gets the default button's id, as if Enter had been
    // pressed.
    if (SDL_ShowMessageBox(&box, &chosen) != 0) return enter;
    // Closing the box without a button is Escape's answer, else Enter's.
    if (chosen < 0) return hasCancel ? IDCANCEL : enter;
    return chosen;
}

}  // namespace

SdlMessageBoxes::SdlMessageBoxes(std::function<SDL_Window*()> parent) {
    previous_ = vx::SetMessageBoxObserver([parent = std::move(parent)](const std::string& text,
                                                                       const std::string& caption, UINT type) {
        // parent() is asked anew for each box, so the box opens over the window that is current
        // then.
        return Show(parent(), text, caption, type);
    });
}

// Nested instances must go in reverse order of creation, or an observer already replaced would
// come back.
SdlMessageBoxes::~SdlMessageBoxes() { vx::SetMessageBoxObserver(std::move(previous_)); }

}  // namespace vxhost
