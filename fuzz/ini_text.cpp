// Profile files are outside input: any bytes must parse, answer lookups and, unchanged, write
// back exactly as read; a change must keep every byte before the first changed line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "system/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vx::IniText text(bytes);
    if (text.Bytes() != bytes) __builtin_trap();

    for (const std::string& section : text.SectionNames()) {
        if (const auto keys = text.KeyNames(section)) {
            for (const std::string& key : *keys) {
                if (!text.Value(section, key)) __builtin_trap();
            }
        }
    }
    const std::string section = text.SectionNames().empty() ? "S" : text.SectionNames().front();
    text.SetValue(section, "fuzz key", "value");
    if (text.Value(section, "FUZZ KEY") != "value") __builtin_trap();
    text.DeleteKey(section, "fuzz key");
    text.DeleteSection(section);
    if (text.KeyNames(section)) __builtin_trap();
    return 0;
}
