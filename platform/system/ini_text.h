// A profile (INI) file held as its lines. Reads follow the classic profile routines; a change
// touches only the lines it must, so every other byte of the file (comments, blank lines,
// spacing, other sections, odd line ends) is written back exactly as it was read.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace vx {

class IniText {
public:
    IniText() = default;
    // Any bytes are accepted: lines that are neither a section header nor a key line are kept
    // and otherwise ignored, like comments. A UTF-8 byte-order mark at the start is skipped (and
    // kept for Bytes); the text itself is taken as it is, byte for byte.
    explicit IniText(std::string_view bytes);

    // The value of the first `key` in the first section named `section` (names compared without
    // regard to case or surrounding blanks), with surrounding blanks removed; quotes are left on.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Section names in file order, duplicates included.
    std::vector<std::string> SectionNames() const;
    // Key names of the first matching section in file order, duplicates included; nothing when
    // the section does not exist.
    std::optional<std::vector<std::string>> KeyNames(std::string_view section) const;

    // Replaces the value of the key (keeping the key's spelling in the file) or adds the key at
    // the end of its section, adding the section at the end of the file when needed.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Each returns whether anything changed.
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);  // every section of that name

    std::string Bytes() const;

private:
    struct Line {
        std::string text;    // without the line end
        std::string ending;  // "\r\n", "\n", "\r" or "" for a last line without one
    };
    struct SectionRange {
        std::size_t header;  // index of the header line
        std::size_t end;     // one past the section's last line
    };

    std::optional<SectionRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const SectionRange& range, std::string_view key) const;
    void EndLastLine();
    // Lookups go through an index of first sections and first keys by name without regard to
    // case, built with the text and dropped by every change (and built again when next needed).
    void BuildIndex() const;

    // Hashes and compares names as the profile routines match them, so a lookup folds the name
    // it is given on the fly instead of making a lower-case copy.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, FoldedHash, FoldedEqual>;

    std::vector<Line> lines_;
    mutable ByName<SectionRange> sections_;
    mutable std::unordered_map<std::size_t, ByName<std::size_t>> keysByHeader_;
    mutable bool indexed_ = false;
    bool utf8Mark_ = false;  // the file began with a UTF-8 byte-order mark, written back as read
};

// Blanks as the profile routines trim them: spaces, tabs and stray control blanks.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace vx
