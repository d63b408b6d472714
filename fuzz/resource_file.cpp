// Resource files (.res) as a module registers them: any input either reads or is refused, and
// a file that reads registers all its entries, or none when a string bundle is unreadable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "com/bstr.h"
#include "system/resources.h"
#include "system/resources_file.h"

namespace {

// A type or name as FindResourceA takes it; false for those it cannot ask for: ordinal 0 (a
// null pointer) and texts it would read as "#id".
bool LookupName(const vx::ResourceId& id, std::string& text, LPCSTR& name) {
    if (const WORD* ordinal = std::get_if<WORD>(&id)) {
        name = MAKEINTRESOURCEA(*ordinal);
        return *ordinal != 0;
    }
    text = NarrowAnsi(std::get<std::u16string>(id));
    name = text.c_str();
    return text.empty() || text.front() != '#';
}

// A file registers unless one of its string bundles is unreadable or not numbered from 1.
bool Registers(const std::vector<vx::ResourceFileEntry>& entries) {
    for (const vx::ResourceFileEntry& entry : entries) {
        if (entry.type != vx::ResourceId{WORD{6}}) continue;
        const WORD* bundle = std::get_if<WORD>(&entry.name);
        if (!bundle || *bundle == 0 || !vx::ReadStringBundle(entry.bytes)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = vx::ReadResourceFile({data, size});
    if (!entries) return 0;
    for (const vx::ResourceFileEntry& entry : *entries) {
        if (entry.bytes.data() < data || entry.bytes.data() + entry.bytes.size() > data + size) __builtin_trap();
    }
    const auto module = reinterpret_cast<HINSTANCE>(0x7300000);
    const vx::ResourceRegistration registration = vx::RegisterResourceFile(module, {data, size});
    char text[64];
    for (UINT id = 0; id < 64; ++id) (void)LoadStringA(module, id, text, sizeof text);
    const bool registers = Registers(*entries);
    for (const vx::ResourceFileEntry& entry : *entries) {
        std::string typeText, nameText;
        LPCSTR type = nullptr, name = nullptr;
        if (!LookupName(entry.type, typeText, type) || !LookupName(entry.name, nameText, name)) continue;
        if ((FindResourceA(module, name, type) != nullptr) != registers) __builtin_trap();
    }
    return 0;
}
