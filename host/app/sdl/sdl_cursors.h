// The pointer shapes the windows ask for, shown as SDL cursors: the standard ids as the
// system's own shapes, any other icon made from its pixels (its mask's white is transparent).
#pragma once

#include <map>
#include <memory>

#include <SDL.h>

#include "base/types.h"

namespace vxhost {

class SdlCursors {
public:
    // Shows `cursor` (null: the arrow) unless it is shown already.
    void Show(HCURSOR cursor);

private:
    struct FreeCursor {
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };
    using CursorPtr = std::unique_ptr<SDL_Cursor, FreeCursor>;
    CursorPtr Make(HCURSOR cursor) const;

    std::map<HCURSOR, CursorPtr> made_;
    HCURSOR shown_ = nullptr;
    bool showing_ = false;
};

}  // namespace vxhost
