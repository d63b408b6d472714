/*
 * Turns the text of a registry file into a tree of keys and values, and back. ParseRegistryFile
 * goes line by line: a section header picks the current key and the value lines after it fill that
 * key, while SerializeRegistry walks the roots depth first and writes the same form. The two
 * directions must change together, since what AppendQuoted and AppendValueLine write has to come
 * back from TakeQuoted and ParseValueLine with the same type and bytes. Nothing here takes a lock;
 * registry.cpp reads and changes its tree with its own mutex held.
 */
#include "system/registry_tree.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "system/ini_text.h"

namespace vx {
namespace {

// The order is part of the contract: a name's position is its index in RegistryTree::roots, and
// Registry::Resolve picks roots 0, 1 and 2 by number.
constexpr std::array<std::string_view, 3> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                        "HKEY_LOCAL_MACHINE"};
// Equal to REG_SZ, REG_BINARY and REG_DWORD in registry.h; these types have a notation of their
// own in the file, others go through hex(N).
constexpr DWORD kString = 1;
constexpr DWORD kBinary = 3;
constexpr DWORD kDword = 4;

// Takes either case and returns -1 for anything else, so callers must test the result before doing
// arithmetic with it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Control characters have to be escaped because the parser splits the file at newlines before it
// looks at quotes. Bytes from 0x80 up pass through unchanged, which leaves UTF-8 text readable.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Backslash, x, two digits and the NUL fill the five characters exactly.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Reads a quoted string at the start of `text`, consuming it; nothing when malformed.
std::optional<std::string> TakeQuoted(std::string_view& text) {
    if (text.empty() || text.front() != '"') return std::nullopt;
    std::string result;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // The view moves past the closing quote only on success; the failing returns leave it
            // where it was.
            text.remove_prefix(i + 1);
            return result;
        }
        if (c != '\\') {
            result += c;
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        if (text[i] == 'x') {
            // Both digits must lie inside the text. An escape is exactly two digits long, so \x0a1
            // reads as a newline followed by the character 1.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            result += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            // Any character other than x after a backslash stands for itself, which covers the
            // escaped quote and backslash.
            result += text[i];
        }
    }
    return std::nullopt;
}

// Pairs of hex digits separated by commas, with blanks allowed around each pair. Empty text gives
// an empty string rather than a failure, so a value without data survives; a trailing comma is
// accepted too.
std::optional<std::string> ParseHexBytes(std::string_view text) {
    std::string bytes;
    text = TrimBlanks(text);
    while (!text.empty()) {
        if (text.size() < 2) return std::nullopt;
        const int high = HexDigit(text[0]);
        const int low = HexDigit(text[1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        text = TrimBlanks(text.substr(2));
        if (!text.empty()) {
            if (text.front() != ',') return std::nullopt;
            text = TrimBlanks(text.substr(1));
        }
    }
    return bytes;
}

// `@=...` or `"name"=...`, then `"text"`, `dword:HHHHHHHH`, `hex:..` or `hex(N):..`.
std::optional<RegistryValue> ParseValueLine(std::string_view line) {
    line = TrimBlanks(line);
    RegistryValue value;
    if (!line.empty() && line.front() == '@') {
        line.remove_prefix(1);
    } else {
        auto name = TakeQuoted(line);
        if (!name) return std::nullopt;
        value.name = std::move(*name);
    }
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '=') return std::nullopt;
    line = TrimBlanks(line.substr(1));

    if (!line.empty() && line.front() == '"') {
        auto text = TakeQuoted(line);
        if (!text) return std::nullopt;
        value.type = kString;
        // The file leaves out the terminating NUL, so it is put back here to match the form
        // StoredData gives strings.
        value.data = std::move(*text) + '\0';
        return value;
    }
    if (line.starts_with("dword:")) {
        const std::string_view digits = line.substr(6);
        // Eight digits are the most that fit in 32 bits; fewer are read as a smaller number.
        if (digits.empty() || digits.size() > 8) return std::nullopt;
        DWORD number = 0;
        for (const char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            number = number * 16 + static_cast<DWORD>(d);
        }
        value.type = kDword;
        value.data.resize(4);
        // Stored lowest byte first whatever the host's byte order: dword:1f becomes the bytes 1f
        // 00 00 00.
        for (int i = 0; i < 4; ++i) value.data[static_cast<std::size_t>(i)] = static_cast<char>((number >> (8 * i)) & 0xFF);
        return value;
    }
    value.type = kBinary;
    if (line.starts_with("hex(")) {
        const std::size_t close = line.find("):");
        // The digits start at index 4, so this admits one to eight of them. For hex(7): the
        // bracket is at 5, the type is the one digit between, and 7 characters are then removed.
        if (close == std::string_view::npos || close == 4 || close > 12) return std::nullopt;
        DWORD type = 0;
        for (const char c : line.substr(4, close - 4)) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            type = type * 16 + static_cast<DWORD>(d);
        }
        value.type = type;
        line.remove_prefix(close + 2);
    } else if (line.starts_with("hex:")) {
        line.remove_prefix(4);
    } else {
        return std::nullopt;
    }
    auto bytes = ParseHexBytes(line);
    if (!bytes) return std::nullopt;
    value.data = std::move(*bytes);
    return value;
}

void AppendValueLine(std::string& out, const RegistryValue& value) {
    if (value.name.empty()) {
        out += '@';
    } else {
        AppendQuoted(out, value.name);
    }
    out += '=';
    // The quoted form can only stand for text with a single NUL at its very end, because reading
    // adds exactly one. String data of another shape, such as empty data, is written as hex(1): so
    // that its bytes are kept.
    const bool plain_string = value.type == kString && !value.data.empty() && value.data.back() == '\0' &&
                              value.data.find('\0') == value.data.size() - 1;
    if (plain_string) {
        AppendQuoted(out, std::string_view(value.data).substr(0, value.data.size() - 1));
    } else if (value.type == kDword && value.data.size() == 4) {
        DWORD number = 0;
        // Rebuilds the number from the highest byte down, the reverse of the loop in
        // ParseValueLine. A dword whose data is not four bytes long falls through to hex(4):
        // below.
        for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]);
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        out += text;
    } else {
        char prefix[24];
        if (value.type == kBinary) {
            std::snprintf(prefix, sizeof prefix, "hex:");
        } else {
            std::snprintf(prefix, sizeof prefix, "hex(%x):", value.type);
        }
        out += prefix;
        for (std::size_t i = 0; i < value.data.size(); ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%s%02x", i ? "," : "", static_cast<unsigned char>(value.data[i]));
            out += byte;
        }
    }
    out += "\r\n";
}

void AppendKey(std::string& out, const RegistryKey& key, const std::string& path, bool is_root) {
    // A key without values still gets its section, or it would vanish at the next read. An empty
    // root needs none, since the RegistryTree constructor creates it anyway.
    if (!is_root || !key.values().empty()) {
        out += "\r\n[" + path + "]\r\n";
        for (const RegistryValue& value : key.values()) AppendValueLine(out, value);
    }
    for (const auto& [name, child] : key.children()) AppendKey(out, *child, path + "\\" + child->name(), false);
}

}  // namespace

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
    // Taking the bytes as unsigned char matters: std::tolower is undefined for negative values
    // other than EOF. Names that differ only in case are equivalent here, as neither is less.
    return std::ranges::lexicographical_compare(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

RegistryKey* RegistryKey::Child(std::string_view name) const {
    const auto it = children_.find(name);
    return it == children_.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::ChildOrNew(std::string_view name, bool& created) {
    auto it = children_.find(name);
    created = it == children_.end();
    // An existing child keeps its first spelling; only a new one takes the spelling of `name`.
    if (created) it = children_.emplace(std::string(name), std::make_unique<RegistryKey>(std::string(name))).first;
    return *it->second;
}

bool RegistryKey::RemoveChild(std::string_view name) {
    const auto it = children_.find(name);
    if (it == children_.end()) return false;
    children_.erase(it);
    return true;
}

// The pointer leads into the vector of values, so adding or removing a value may invalidate it.
const RegistryValue* RegistryKey::FindValue(std::string_view name) const {
    const auto it = std::ranges::find_if(values_, [&](const RegistryValue& v) { return EqualsNoCase(v.name, name); });
    return it == values_.end() ? nullptr : &*it;
}

void RegistryKey::SetValue(std::string_view name, DWORD type, std::string data) {
    const auto it = std::ranges::find_if(values_, [&](const RegistryValue& v) { return EqualsNoCase(v.name, name); });
    if (it != values_.end()) {
        // Overwriting in place keeps the value's position and the spelling of its name, so
        // RegEnumValueA's order stays that of first setting.
        it->type = type;
        it->data = std::move(data);
    } else {
        values_.push_back({std::string(name), type, std::move(data)});
    }
}

bool RegistryKey::RemoveValue(std::string_view name) {
    return std::erase_if(values_, [&](const RegistryValue& v) { return EqualsNoCase(v.name, name); }) > 0;
}

RegistryTree::RegistryTree() {
    for (const std::string_view name : kRootNames) roots.push_back(std::make_unique<RegistryKey>(std::string(name)));
}

std::vector<std::string_view> SplitKeyPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t slash = path.find('\\');
        const std::string_view name = path.substr(0, slash);
        if (!name.empty()) names.push_back(name);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

RegistryTree ParseRegistryFile(std::string_view bytes) {
    RegistryTree tree;
    RegistryKey* current = nullptr;
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::string_view line = TrimBlanks(bytes.substr(0, newline));
        bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // The last bracket ends the header, so a key name may itself contain ]. Without a
            // closing bracket the rest of the line is taken as the path.
            const std::size_t close = line.rfind(']');
            const auto names = SplitKeyPath(line.substr(1, close == std::string_view::npos ? close : close - 1));
            // Cleared before the root is looked up, so that values under an unknown root are
            // skipped instead of landing in the previous section's key.
            current = nullptr;
            if (names.empty()) continue;
            const auto root = std::ranges::find_if(kRootNames, [&](std::string_view r) { return EqualsNoCase(r, names[0]); });
            if (root == kRootNames.end()) continue;  // a section of a root we do not keep
            current = tree.roots[static_cast<std::size_t>(root - kRootNames.begin())].get();
            bool created = false;
            // Creates missing parents on the way, so sections may come in any order, and a
            // repeated section adds to the same key.
            for (std::size_t i = 1; i < names.size(); ++i) current = &current->ChildOrNew(names[i], created);
            continue;
        }
        if (!current) continue;
        // A malformed line is skipped and the rest still loads. When a name occurs twice in a key,
        // the later line wins through SetValue.
        if (auto value = ParseValueLine(line)) current->SetValue(value->name, value->type, std::move(value->data));
    }
    return tree;
}

std::string SerializeRegistry(const RegistryTree& tree) {
    std::string out = "; Tessarin registry: one section per key, @ is a key's unnamed value\r\n";
    // Each root's own name starts the path, which is what the parser matches against kRootNames.
    for (const auto& root : tree.roots) AppendKey(out, *root, root->name(), true);
    return out;
}

}  // namespace vx
