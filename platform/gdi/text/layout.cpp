/*
 * Turns a string into placed characters for one font and rectangle. LayoutText cuts the text into
 * hard lines, strips their prefixes, wraps each into index ranges when word breaking applies, and
 * places one output line per range. Widths and tab stops come from one LineBuilder, so wrapping
 * and placement agree on where a character lands. Sums are kept in 64 bits and clamped to LONG
 * when stored. Underline rows are filled in last, once a single line has its final vertical
 * position.
 */
#include "gdi/text/layout.h"

#include "gdi/text/clamped_long.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vx {

namespace {

struct VisibleChar {
    unsigned char ch;
};

// One line before wrapping: its visible characters and which one the prefix underlines.
struct HardLine {
    std::vector<VisibleChar> chars;
    std::optional<std::size_t> prefixed;
};

// Copies the line without its prefix marks; `prefixed` indexes the stripped characters, not the
// source. "a&bc" gives a, b, c with `prefixed` 1, and a later prefix overwrites it.
HardLine StripPrefixes(std::string_view line, bool noPrefix)
{
    HardLine out;
    out.chars.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(line[i]);
        if (!noPrefix && ch == '&' && i + 1 < line.size()) {
            ++i;
            ch = static_cast<unsigned char>(line[i]);
            if (ch != '&') {
                out.prefixed = out.chars.size();
            }
        }
        out.chars.push_back({ch});
    }
    return out;
}

// The returned views point into `text`, which must outlive them. At least one line comes back,
// even for empty text. LF LF gives two empty lines, since only unlike characters pair up into one
// break.
std::vector<std::string_view> SplitHardLines(std::string_view text, bool singleLine)
{
    std::vector<std::string_view> lines;
    if (singleLine) {
        lines.push_back(text);
        return lines;
    }
    std::size_t start = 0;
    std::size_t i = 0;
    bool endsWithBreak = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            endsWithBreak = false;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        const char pair = c == '\r' ? '\n' : '\r';
        i += (i + 1 < text.size() && text[i + 1] == pair) ? 2 : 1;
        start = i;
        endsWithBreak = true;
    }
    if (!endsWithBreak || lines.empty()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

bool IsBlank(unsigned char ch)
{
    return ch == ' ' || ch == '\t';
}

// Measures ranges of a stripped line. A tab's advance depends on the position reached, so callers
// must walk from the line's start and pass the running width.
class LineBuilder {
public:
    LineBuilder(const Font& font, UINT flags, int tabChars)
        : font_(font), expandTabs_((flags & DT_EXPANDTABS) != 0),
          tabWidth_(std::int64_t{tabChars} * font.Metrics().tmAveCharWidth)
    {
    }

    // The tabWidth_ test also keeps AdvanceAt from dividing by zero when the tab count or average
    // width is zero; such a tab is then measured as an ordinary character.
    [[nodiscard]] bool IsExpandedTab(unsigned char ch) const { return expandTabs_ && ch == '\t' && tabWidth_ > 0; }

    // Advance of chars[i] when the line so far is `x` wide.
    [[nodiscard]] std::int64_t AdvanceAt(const std::vector<VisibleChar>& chars, std::size_t i, std::int64_t x) const
    {
        const unsigned char ch = chars[i].ch;
        if (IsExpandedTab(ch)) {
            // Distance to the next stop: with stops every 48, x = 10 gives 38, and x = 48, already
            // on a stop, gives a full 48.
            return (x / tabWidth_ + 1) * tabWidth_ - x;
        }
        return font_.Advance(ch);
    }

    [[nodiscard]] std::int64_t Extent(const std::vector<VisibleChar>& chars, std::size_t from, std::size_t to) const
    {
        std::int64_t x = 0;
        for (std::size_t i = from; i < to; ++i) {
            x += AdvanceAt(chars, i, x);
        }
        return x;
    }

    // How many characters from `from` fit in `width`.
    [[nodiscard]] std::size_t Fit(const std::vector<VisibleChar>& chars, std::size_t from, std::int64_t width) const
    {
        std::int64_t x = 0;
        std::size_t i = from;
        while (i < chars.size()) {
            const std::int64_t next = x + AdvanceAt(chars, i, x);
            // A character ending exactly at `width` still fits. The count is 0 when even the first
            // is too wide, which Wrap has to handle.
            if (next > width) {
                break;
            }
            x = next;
            ++i;
        }
        return i - from;
    }

private:
    const Font& font_;
    bool expandTabs_;
    std::int64_t tabWidth_;
};

// A wrapped line as a range of a hard line: [begin, drawEnd) is drawn, [begin, widthEnd) counts
// in the width.
struct Span {
    std::size_t begin;
    std::size_t drawEnd;
    std::size_t widthEnd;
};

// Each pass that does not finish moves `start` past at least one character, so the loop ends even
// when nothing fits. An empty hard line still yields one empty span and so keeps its height, while
// a break at the final character adds no further line.
std::vector<Span> Wrap(const LineBuilder& builder, const std::vector<VisibleChar>& chars, std::int64_t width,
                       bool keepBreakBlank)
{
    std::vector<Span> spans;
    std::size_t start = 0;
    do {
        const std::size_t fit = builder.Fit(chars, start, width);
        const std::size_t fitEnd = start + fit;
        if (fitEnd >= chars.size()) {
            spans.push_back({start, chars.size(), chars.size()});
            break;
        }
        // `blank` ends one past the last blank among the fitted characters, or at `start` if there
        // is none. For "ab cd" with four fitting it stops at 3, so the span covers "ab", plus the
        // blank with keepBreakBlank, and the next begins at c.
        std::size_t blank = fitEnd;
        while (blank > start && !IsBlank(chars[blank - 1].ch)) {
            --blank;
        }
        if (blank > start) {
            // Break at the last blank that fitted; it ends this line and is not carried over.
            const std::size_t at = blank - 1;
            spans.push_back({start, keepBreakBlank ? at + 1 : at, keepBreakBlank ? at + 1 : at});
            start = at + 1;
            continue;
        }
        // No blank fits: the word stays whole and the blank after it is dropped.
        std::size_t end = fitEnd;
        while (end < chars.size() && !IsBlank(chars[end].ch)) {
            ++end;
        }
        spans.push_back({start, end, end});
        start = end + 1;
    } while (start < chars.size());
    return spans;
}

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view text, const RECT& rect, UINT flags, int tabChars)
{
    const TEXTMETRICA& tm = font.Metrics();
    const bool singleLine = (flags & DT_SINGLELINE) != 0;
    const bool wordBreak = !singleLine && (flags & DT_WORDBREAK) != 0;
    const bool leftAligned = (flags & (DT_CENTER | DT_RIGHT)) == 0;
    const std::int64_t lineHeight =
        std::int64_t{tm.tmHeight} + ((flags & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const std::int64_t width = std::int64_t{rect.right} - rect.left;
    const LineBuilder builder(font, flags, tabChars);

    TextLayout layout;
    layout.bounds = {rect.left, rect.top, rect.left, rect.top};
    if (text.empty() && !singleLine) {
        layout.height = ClampedLong(lineHeight);  // the classic routine reports a line for no text, in an empty box
        return layout;
    }

    std::int64_t widest = 0;
    std::vector<std::size_t> underlineLines;  // the line of each prefix underline
    for (std::string_view hard : SplitHardLines(text, singleLine)) {
        const HardLine line = StripPrefixes(hard, (flags & DT_NOPREFIX) != 0);
        const std::vector<Span> spans = wordBreak ? Wrap(builder, line.chars, width, leftAligned)
                                                  : std::vector<Span>{{0, line.chars.size(), line.chars.size()}};
        for (const Span& span : spans) {
            LayoutLine out;
            const std::int64_t lineWidth = builder.Extent(line.chars, span.begin, span.widthEnd);
            const std::int64_t drawnWidth = builder.Extent(line.chars, span.begin, span.drawEnd);
            std::int64_t lineX = rect.left;
            if (flags & DT_CENTER) {
                // A line wider than the rectangle makes this negative, so it hangs over on both
                // sides.
                lineX += (width - drawnWidth) / 2;
            } else if (flags & DT_RIGHT) {
                lineX = rect.right - drawnWidth;
            }
            out.width = ClampedLong(lineWidth);
            out.x = ClampedLong(lineX);
            // `out` is not stored yet, so the line count is its own index.
            out.y = ClampedLong(rect.top + static_cast<std::int64_t>(layout.lines.size()) * lineHeight);
            out.chars.reserve(span.drawEnd - span.begin);
            std::int64_t x = 0;
            for (std::size_t i = span.begin; i < span.drawEnd; ++i) {
                const std::int64_t advance = builder.AdvanceAt(line.chars, i, x);
                // Both are indices into the hard line, so after wrapping the underline lands in
                // the span that draws the character; an empty `prefixed` matches no index.
                if (line.prefixed == i) {
                    const LONG left = ClampedLong(lineX + x);
                    const LONG right = ClampedLong(std::int64_t{left} + font.Advance(line.chars[i].ch) - 1);
                    layout.underlines.push_back({left, std::max(left, right), 0});
                    underlineLines.push_back(layout.lines.size());
                }
                // An expanded tab is only a gap: nothing is drawn or filled for it.
                if (!builder.IsExpandedTab(line.chars[i].ch)) {
                    out.chars.push_back({line.chars[i].ch, ClampedLong(lineX + x)});
                }
                x += advance;
            }
            widest = std::max(widest, lineWidth);
            layout.lines.push_back(std::move(out));
        }
    }

    if (singleLine && !layout.lines.empty()) {
        LayoutLine& only = layout.lines.front();
        if (flags & DT_VCENTER) {
            // The halves are truncated separately: a 20-pixel rectangle and a 13-pixel line give
            // 10 - 6 = 4, not 7 / 2 = 3.
            only.y = ClampedLong(rect.top + (std::int64_t{rect.bottom} - rect.top) / 2 - lineHeight / 2);
        } else if (flags & DT_BOTTOM) {
            only.y = ClampedLong(rect.bottom - lineHeight);
        }
    }
    // The prefix underline sits on the second row below the baseline of its line.
    for (std::size_t i = 0; i < layout.underlines.size(); ++i) {
        layout.underlines[i].y = ClampedLong(std::int64_t{layout.lines[underlineLines[i]].y} + tm.tmAscent + 1);
    }
    // Taken from the last line's final position, so a vertically aligned single line counts the
    // gap above it: when DT_BOTTOM places it, the height is the rectangle's own.
    const std::int64_t bottom = layout.lines.empty() ? rect.top : layout.lines.back().y + lineHeight;
    layout.bounds = {rect.left, rect.top, ClampedLong(rect.left + widest), ClampedLong(bottom)};
    layout.height = ClampedLong(bottom - rect.top);
    return layout;
}

}  // namespace vx
