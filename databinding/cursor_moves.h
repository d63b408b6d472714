// The cursor calls the record actions and the availability rules make, in the shapes they are
// made: one-byte special bookmarks (always with bookmark size 1) and no fetch parameters.
#pragma once

#include "ole/cursor.h"

namespace databinding {

inline HRESULT MoveFrom(ICursorMove* cursor, BYTE specialBookmark, LONGLONG offset) {
    return cursor->Move(1, &specialBookmark, offset, nullptr);
}

inline HRESULT MoveCurrent(ICursorMove* cursor, LONGLONG offset) { return MoveFrom(cursor, DBBMK_CURRENT, offset); }

// A move that landed on a row (end of cursor is a success code, but no row).
inline bool LandedOnRow(HRESULT hr) { return SUCCEEDED(hr) && hr != CURSOR_DB_S_ENDOFCURSOR; }

}  // namespace databinding
