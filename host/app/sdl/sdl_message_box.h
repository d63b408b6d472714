// Message boxes as the desktop's own: while it is installed, MessageBoxA shows SDL's message
// box over the host's window and returns the button the user chose.
#pragma once

#include <SDL.h>

#include "window/message_box.h"

namespace vxhost {

class SdlMessageBoxes {
public:
    // `parent()` names the SDL window a box is shown over when it opens.
    explicit SdlMessageBoxes(std::function<SDL_Window*()> parent);
    ~SdlMessageBoxes();
    SdlMessageBoxes(const SdlMessageBoxes&) = delete;
    SdlMessageBoxes& operator=(const SdlMessageBoxes&) = delete;

private:
    vx::MessageBoxObserver previous_;
};

}  // namespace vxhost
