/*
 * Looks for an entry made from the same arguments and otherwise lays the text out into the next
 * slot in turn; a hit does not change that turn.
 */
#include "gdi/text/layout_cache.h"

namespace vx {

namespace {
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

// The font is not compared, so one cache must serve one font only.
const TextLayout& LayoutCache::Get(const Font& font, std::string_view text, const RECT& rect, UINT flags, int tabChars)
{
    for (const Entry& entry : entries_) {
        if (entry.used && entry.flags == flags && entry.tabChars == tabChars && SameRect(entry.rect, rect) &&
            entry.text == text) {
            return entry.layout;
        }
    }
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % kEntries;
    entry.used = true;
    entry.text.assign(text);
    entry.rect = rect;
    entry.flags = flags;
    entry.tabChars = tabChars;
    entry.layout = LayoutText(font, text, rect, flags, tabChars);
    return entry.layout;
}

} // namespace vx
