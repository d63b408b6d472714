#include "system/ini_text.h"

#include <algorithm>
#include <cctype>

namespace vx {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A name or a value read from a line ends at a NUL byte, as a C string would.
std::string_view NameText(std::string_view text) { return TrimBlanks(text.substr(0, text.find('\0'))); }

// Header "[name]": the name between the bracket and the line's last ']'. A line that opens a
// bracket and never closes it is no header: the lines after it stay in the section before it.
std::optional<std::string_view> SectionHeaderName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return NameText(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// "key = value": a line with an '=' that is neither a comment nor a header ("[x=1" without a
// closing bracket is the key "[x"); a line without '=' is no key.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || SectionHeaderName(trimmed)) return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{NameText(trimmed.substr(0, equals)), NameText(trimmed.substr(equals + 1))};
}

}  // namespace

std::string_view TrimTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : TrimTrailingBlanks(text.substr(first));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

IniText::IniText(std::string_view bytes) {
    // A file saved as UTF-8 may begin with its mark; it is no part of the first line.
    if (bytes.starts_with(kUtf8Mark)) {
        utf8Mark_ = true;
        bytes.remove_prefix(kUtf8Mark.size());
    }
    // Lines end at "\r\n", "\n" or a lone "\r".
    while (!bytes.empty()) {
        const std::size_t text_end = bytes.find_first_of(kNewLine);
        if (text_end == std::string_view::npos) {
            lines_.push_back({std::string(bytes), ""});
            break;
        }
        const std::size_t ending_size = bytes.substr(text_end, 2) == kNewLine ? 2 : 1;
        lines_.push_back({std::string(bytes.substr(0, text_end)), std::string(bytes.substr(text_end, ending_size))});
        bytes.remove_prefix(text_end + ending_size);
    }
    // Built now, so a text shared by readers is never changed by a read.
    BuildIndex();
}

namespace {

// A-Z only, as std::tolower folds in the "C" locale the program runs in.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A change makes the index stale, whichever way the changing routine returns.
class DropIndexOnExit {
public:
    explicit DropIndexOnExit(bool& indexed) : indexed_(indexed) {}
    ~DropIndexOnExit() { indexed_ = false; }
    DropIndexOnExit(const DropIndexOnExit&) = delete;
    DropIndexOnExit& operator=(const DropIndexOnExit&) = delete;

private:
    bool& indexed_;
};

}  // namespace

std::size_t IniText::FoldedHash::operator()(std::string_view name) const noexcept {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 1099511628211ull;
    return hash;
}

bool IniText::FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return std::ranges::equal(a, b, [](char x, char y) { return Folded(x) == Folded(y); });
}

void IniText::BuildIndex() const {
    sections_.clear();
    keysByHeader_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionHeaderName(lines_[i].text);
        if (!name) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionHeaderName(lines_[end].text)) ++end;
        if (sections_.try_emplace(std::string(*name), SectionRange{i, end}).second) {
            auto& keys = keysByHeader_[i];
            for (std::size_t k = i + 1; k < end; ++k) {
                if (const auto line = ParseKeyLine(lines_[k].text)) keys.try_emplace(std::string(line->key), k);
            }
        }
        i = end - 1;
    }
    indexed_ = true;
}

std::optional<IniText::SectionRange> IniText::FindSection(std::string_view section) const {
    if (!indexed_) BuildIndex();
    auto it = sections_.find(TrimBlanks(section));
    if (it == sections_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> IniText::FindKey(const SectionRange& range, std::string_view key) const {
    if (!indexed_) BuildIndex();
    auto section = keysByHeader_.find(range.header);
    if (section == keysByHeader_.end()) return std::nullopt;
    auto it = section->second.find(TrimBlanks(key));
    if (it == section->second.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto index = FindKey(*range, key);
    if (!index) return std::nullopt;
    return std::string(ParseKeyLine(lines_[*index].text)->value);
}

std::vector<std::string> IniText::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (const auto name = SectionHeaderName(line.text)) names.emplace_back(*name);
    }
    return names;
}

std::optional<std::vector<std::string>> IniText::KeyNames(std::string_view section) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (const auto line = ParseKeyLine(lines_[i].text)) names.emplace_back(line->key);
    }
    return names;
}

void IniText::EndLastLine() {
    if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = kNewLine;
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    DropIndexOnExit stale(indexed_);
    key = TrimBlanks(key);
    const auto range = FindSection(section);
    if (!range) {
        EndLastLine();
        lines_.push_back({"[" + std::string(TrimBlanks(section)) + "]", std::string(kNewLine)});
        lines_.push_back({std::string(key) + "=" + std::string(value), std::string(kNewLine)});
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        Line& line = lines_[*index];
        line.text = std::string(ParseKeyLine(line.text)->key) + "=" + std::string(value);
        if (line.ending.empty()) line.ending = kNewLine;
        return;
    }
    // After the section's last non-blank line, so blank lines that separate it from the next
    // section stay where they are.
    std::size_t insert_at = range->end;
    while (insert_at > range->header + 1 && TrimBlanks(lines_[insert_at - 1].text).empty()) --insert_at;
    if (lines_[insert_at - 1].ending.empty()) lines_[insert_at - 1].ending = kNewLine;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at),
                  Line{std::string(key) + "=" + std::string(value), std::string(kNewLine)});
}

bool IniText::DeleteKey(std::string_view section, std::string_view key) {
    DropIndexOnExit stale(indexed_);
    const auto range = FindSection(section);
    if (!range) return false;
    const auto index = FindKey(*range, key);
    if (!index) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

bool IniText::DeleteSection(std::string_view section) {
    DropIndexOnExit stale(indexed_);
    bool changed = false;
    while (const auto range = FindSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
        indexed_ = false;
        changed = true;
    }
    return changed;
}

std::string IniText::Bytes() const {
    std::string bytes(utf8Mark_ ? kUtf8Mark : std::string_view{});
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

}  // namespace vx
