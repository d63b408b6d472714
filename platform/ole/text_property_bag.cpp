#include "ole/text_property_bag.h"

#include <algorithm>

#include "com/variant_value.h"
#include "ole/bag_value_text.h"

namespace vx {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

bool IsName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char ch) {
        auto byte = static_cast<unsigned char>(ch);
        return byte <= ' ' || byte >= 0x7F;
    });
}

std::string Shown(std::string_view value) {
    constexpr std::size_t kShown = 40;
    return value.size() <= kShown ? std::string(value) : std::string(value.substr(0, kShown)) + "...";
}

}  // namespace

TextPropertyBag::TextPropertyBag(std::string_view text, std::string source, int firstLine) : source_(std::move(source)) {
    int line = firstLine;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view content = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        int number = line++;
        if (content.empty() || content.front() == '#') continue;
        std::size_t equals = content.find('=');
        std::string_view name = Trim(content.substr(0, equals));
        if (equals == std::string_view::npos || !IsName(name)) {
            Report(number, "cannot read this line (expected Name = value)");
            continue;
        }
        if (Find(name)) {
            Report(number, std::string(name) + " is given again; its first value is used");
            continue;
        }
        entries_.push_back(Entry{std::string(name), std::string(Trim(content.substr(equals + 1))), number, false});
    }
}

HRESULT TextPropertyBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*) {
    if (!name || !value) return E_POINTER;
    Entry* entry = Find(NarrowAnsi(name));
    if (!entry) return E_INVALIDARG;
    entry->read = true;
    VARTYPE wanted = value->vt;
    VariantInit(value);
    HRESULT hr = ParseBagValue(entry->value, wanted, value);
    if (hr == DISP_E_OVERFLOW)
        Report(entry->line, entry->name + ": " + Shown(entry->value) + " is out of range for " + BagTypeName(wanted));
    else if (hr == CTL_E_INVALIDPICTURE)
        Report(entry->line, entry->name + ": the picture data is damaged");
    else if (FAILED(hr))
        Report(entry->line, entry->name + ": " + Shown(entry->value) + " is not " + BagTypeName(wanted));
    return hr;
}

HRESULT TextPropertyBag::Write(LPCOLESTR name, VARIANT* value) {
    if (!name || !value) return E_POINTER;
    std::optional<std::string> text = FormatBagValue(*value);
    if (!text) return DISP_E_TYPEMISMATCH;
    std::string ansi = NarrowAnsi(name);
    if (Entry* entry = Find(ansi)) {
        entry->value = std::move(*text);
        return S_OK;
    }
    entries_.push_back(Entry{std::move(ansi), std::move(*text), 0, false});
    return S_OK;
}

std::string TextPropertyBag::Text() const {
    std::string text;
    for (const Entry& entry : entries_) text += entry.name + " = " + entry.value + "\n";
    return text;
}

std::vector<std::string> TextPropertyBag::Problems() const {
    std::vector<Problem> all = problems_;
    for (const Entry& entry : entries_)
        if (!entry.read && entry.line > 0) all.push_back(Problem{entry.line, "unknown property " + entry.name});
    std::stable_sort(all.begin(), all.end(), [](const Problem& a, const Problem& b) { return a.line < b.line; });
    std::vector<std::string> lines;
    for (const Problem& problem : all) lines.push_back(source_ + ":" + std::to_string(problem.line) + ": " + problem.message);
    return lines;
}

TextPropertyBag::Entry* TextPropertyBag::Find(std::string_view name) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return SameName(e.name, name); });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace vx
