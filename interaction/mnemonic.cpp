#include "interaction/mnemonic.h"

namespace interaction {

char MnemonicKey(std::string_view caption) {
    // Captions are Windows-1252 text, which has no lead bytes: each step is one character.
    for (std::size_t i = 0; i < caption.size() && caption[i] != '\0'; ++i) {
        if (caption[i] != '&') continue;
        ++i;
        if (i >= caption.size()) return 0;
        if (caption[i] == '&') continue;
        const char key = caption[i];
        return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key;
    }
    return 0;
}

ACCEL MnemonicAccelerator(std::string_view caption) {
    return ACCEL{static_cast<BYTE>(FVIRTKEY | FALT), static_cast<WORD>(static_cast<BYTE>(MnemonicKey(caption))), 1};
}

}  // namespace interaction
