#include "ole/text_bag_sections.h"

namespace vx {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<TextBagSection> SplitTextBagSections(std::string_view text) {
    std::vector<TextBagSection> sections(1);
    int line = 1;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(raw.size());
        std::string_view content = Trim(raw.substr(0, raw.find('\n')));
        ++line;
        if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
            sections.push_back(TextBagSection{std::string(Trim(content.substr(1, content.size() - 2))), line, {}});
            continue;
        }
        sections.back().text += raw;
    }
    return sections;
}

std::string FormatTextBagSection(std::string_view name, std::string_view bagText) {
    return "[" + std::string(name) + "]\n" + std::string(bagText);
}

}  // namespace vx
