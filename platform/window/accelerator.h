// Accelerator tables: keys that stand for commands. A host matches a key message against a
// table the way TranslateAcceleratorA would, and routes the command itself.
#pragma once

#include <optional>

#include "base/types.h"
#include "window/messages.h"

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// Null for no entries.
HACCEL CreateAcceleratorTableA(ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// With a null `entries`, the number of entries; else copies up to `count` and returns how many.
int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count);

namespace vx {

// The command of the first entry matching the message: with FVIRTKEY a WM_KEYDOWN or
// WM_SYSKEYDOWN whose virtual key is `key` and whose Shift, Ctrl and Alt state (GetKeyState)
// is exactly what the entry asks; without it a WM_CHAR or WM_SYSCHAR (Alt) of that character.
[[nodiscard]] std::optional<WORD> MatchAccelerator(HACCEL table, const MSG& msg);

}  // namespace vx
