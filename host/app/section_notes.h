// The comments and blank lines of one section of a form file, kept so that saving the form
// writes them back where they stood: each run of them before the key it preceded, and the run
// after the section's last key. A key the saved section no longer holds gives its run to the
// end of the section, so that no comment of the user's is dropped.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vxhost {

struct SectionNotes {
    std::vector<std::pair<std::string, std::string>> before;  // key name, the lines before it
    std::string after;                                        // the lines after the last key

    [[nodiscard]] bool HasComment() const;
};

// `text`: the section's lines after its header.
[[nodiscard]] SectionNotes ReadSectionNotes(std::string_view text);
// The line (counted from `firstLine`, the line of `text`'s first line) that gives `key`; 0
// when no line does.
[[nodiscard]] int KeyLine(std::string_view text, int firstLine, std::string_view key);
// `bagText` ("Name = value" lines) with the notes put back. Blank lines that ended the section
// are left out: the file's writer separates its sections itself.
[[nodiscard]] std::string WithNotes(std::string_view bagText, const SectionNotes& notes);

}  // namespace vxhost
