// The caption's mnemonic: the character after the first single "&", which the container turns
// into an Alt+key accelerator for the button.
#pragma once

#include <string_view>

#include "window/accelerator.h"

namespace interaction {

// The mnemonic character upper-cased (a to z only), or 0 when the caption has none: "&&" is a
// literal ampersand and never a mnemonic, and a trailing "&" gives 0.
[[nodiscard]] char MnemonicKey(std::string_view caption);

// The one accelerator entry reported to the container: Alt plus the mnemonic as a virtual key,
// command 1.
[[nodiscard]] ACCEL MnemonicAccelerator(std::string_view caption);

}  // namespace interaction
