/*
 * Splits a section's text into runs of comment and blank lines, each tied to the key that follows
 * it, and later merges those runs into newly written key lines. ReadSectionNotes does the
 * splitting and WithNotes the merging. Both walk the text through ForEachLine, so they agree on
 * where a line ends. Keys are matched without regard to case.
 */
#include "app/section_notes.h"

#include "system/ini_text.h"

namespace vxhost {
namespace {

// Calls `each(line with its newline, content without blanks, line number)` for every line.
template <class Each>
void ForEachLine(std::string_view text, int firstLine, Each each) {
    for (int number = firstLine; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        // The newline stays in the raw piece, so each pass consumes at least one character and the
        // raw pieces joined together give back the exact text.
        const std::string_view raw = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(raw.size());
        each(raw, vx::TrimBlanks(raw.substr(0, raw.find('\n'))), number);
    }
}

bool IsNote(std::string_view content) { return content.empty() || content.front() == '#'; }

// The name of a "Name = value" line; empty for a line that is none (the bag reports it).
std::string_view KeyOf(std::string_view content) {
    const std::size_t equals = content.find('=');
    return equals == std::string_view::npos ? std::string_view() : vx::TrimBlanks(content.substr(0, equals));
}

std::string WithoutTrailingBlankLines(std::string_view text) {
    std::size_t keep = 0;
    std::size_t at = 0;
    // `keep` stops just past the last line with content: for "a\n\n\n" it is 2, so "a\n" remains.
    ForEachLine(text, 1, [&](std::string_view raw, std::string_view content, int) {
        at += raw.size();
        if (!content.empty()) keep = at;
    });
    return std::string(text.substr(0, keep));
}

}  // namespace

bool SectionNotes::HasComment() const {
    bool found = false;
    // ReadSectionNotes stores only blank lines and # lines, so content that is not empty means a
    // comment.
    const auto look = [&found](std::string_view, std::string_view content, int) { found |= !content.empty(); };
    for (const auto& [key, lines] : before) ForEachLine(lines, 1, look);
    ForEachLine(after, 1, look);
    return found;
}

SectionNotes ReadSectionNotes(std::string_view text) {
    SectionNotes notes;
    std::string pending;
    ForEachLine(text, 1, [&](std::string_view raw, std::string_view content, int) {
        if (IsNote(content)) {
            pending += raw;
            // A last line without a newline gets one, or a line written after it would run into
            // the comment.
            if (raw.back() != '\n') pending += '\n';
            return;
        }
        const std::string_view key = KeyOf(content);
        // A line without a key leaves the pending run waiting for the next line that has one.
        if (key.empty() || pending.empty()) return;
        notes.before.emplace_back(std::string(key), std::move(pending));
        pending.clear();
    });
    notes.after = std::move(pending);
    return notes;
}

int KeyLine(std::string_view text, int firstLine, std::string_view key) {
    int found = 0;
    ForEachLine(text, firstLine, [&](std::string_view, std::string_view content, int number) {
        // The first matching line wins. Zero doubles as "not found yet", so `firstLine` must be at
        // least 1.
        if (!found && !IsNote(content) && vx::EqualsNoCase(KeyOf(content), key)) found = number;
    });
    return found;
}

std::string WithNotes(std::string_view bagText, const SectionNotes& notes) {
    std::vector<bool> used(notes.before.size(), false);
    std::string text;
    ForEachLine(bagText, 1, [&](std::string_view raw, std::string_view content, int) {
        const std::string_view key = KeyOf(content);
        for (std::size_t i = 0; i < notes.before.size(); ++i) {
            // Each run is written once. If a key stands twice in the section, its first run goes
            // to the first such line and its second run to the second.
            if (used[i] || !vx::EqualsNoCase(notes.before[i].first, key)) continue;
            used[i] = true;
            text += notes.before[i].second;
            break;
        }
        text += raw;
    });
    for (std::size_t i = 0; i < notes.before.size(); ++i) {
        if (!used[i]) text += notes.before[i].second;
    }
    return WithoutTrailingBlankLines(text + notes.after);
}

}  // namespace vxhost
