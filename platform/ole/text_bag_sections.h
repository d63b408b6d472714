// Several controls' text bags in one file (a form), each after a header line naming it:
//
//   # Form saved by vxhost
//   [Button1]
//   _Version = 262145
//   Caption = "OK"
//   [Button2]
//   ...
//
// A header is a line whose content is "[Name]". The first section has an empty name and holds
// the lines before the first header (none when the file starts with one). Each section's text is parsed into
// its own TextPropertyBag with the section's first line number, so reports point into the file:
//
//   for (const vx::TextBagSection& s : vx::SplitTextBagSections(text))
//       auto bag = vx::MakeCom<vx::TextPropertyBag>(s.text, "form.txt", s.firstLine);
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct TextBagSection {
    std::string name;   // between the brackets, blanks trimmed
    int firstLine = 1;  // the file's line number of the first line of `text`
    std::string text;   // the section's lines after its header
};

std::vector<TextBagSection> SplitTextBagSections(std::string_view text);

// "[name]\n" followed by `bagText` (a TextPropertyBag's Text()).
std::string FormatTextBagSection(std::string_view name, std::string_view bagText);

}  // namespace vx
