/*
 * Serves measurements, masks and layouts from one font description, doing the costly work on
 * demand. Glyph and ink-run requests both go through one per-byte cache, which calls the
 * rasteriser on a miss and derives the runs at the same moment, so mask and runs agree. Layout
 * requests pass to a separate cache. The caches fill behind const methods.
 */
#include "gdi/text/font.h"

#include "gdi/text/clamped_long.h"
#include "gdi/text/layout_cache.h"

#include <utility>

namespace vx {

Font::Font(FontDescription description, std::unique_ptr<GlyphRasteriser> rasteriser)
    : desc_(std::move(description)), rasteriser_(std::move(rasteriser)), layouts_(std::make_unique<LayoutCache>())
{
}

struct Font::CachedGlyph {
    // The runs are built from the member glyph, not the moved-from parameter, so glyph must stay
    // declared before runs.
    explicit CachedGlyph(Glyph rasterised) : glyph(std::move(rasterised)), runs(InkRuns(glyph)) {}
    Glyph glyph;
    std::vector<InkRun> runs;
};

// Defined here, where CachedGlyph and LayoutCache are complete types, as their unique_ptr members
// need for deletion.
Font::~Font() = default;

const Font::CachedGlyph* Font::Cached(unsigned char ch) const
{
    if (!rasteriser_) {
        return nullptr;
    }
    // A filled slot is not replaced, so pointers and spans into it hold for the font's life.
    auto& slot = glyphs_[ch];
    if (!slot) {
        slot = std::make_unique<CachedGlyph>(rasteriser_->Rasterise(ch));
        ++rasterisations_;
    }
    return slot.get();
}

const Glyph* Font::GlyphFor(unsigned char ch) const
{
    const CachedGlyph* cached = Cached(ch);
    return cached ? &cached->glyph : nullptr;
}

std::span<const InkRun> Font::InkRunsFor(unsigned char ch) const
{
    const CachedGlyph* cached = Cached(ch);
    return cached ? std::span<const InkRun>(cached->runs) : std::span<const InkRun>();
}

const TextLayout& Font::Layout(std::string_view text, const RECT& rect, UINT flags, int tabChars) const
{
    return layouts_->Get(*this, text, rect, flags, tabChars);
}

std::vector<InkRun> InkRuns(const Glyph& glyph)
{
    std::vector<InkRun> runs;
    for (LONG y = 0; y < glyph.height; ++y) {
        const BYTE* row = glyph.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width);
        for (LONG x = 0; x < glyph.width;) {
            const BYTE coverage = row[x];
            // Runs are half-open and split wherever coverage changes: a row 0, 255, 255, 0 in a
            // glyph with left 0 gives one run from 1 to 3.
            LONG end = x + 1;
            while (end < glyph.width && row[end] == coverage) {
                ++end;
            }
            if (coverage != 0) {
                runs.push_back({glyph.top + y, glyph.left + x, glyph.left + end, coverage});
            }
            x = end;
        }
    }
    return runs;
}

FontRef MakeMetricsFont(const TEXTMETRICA& metrics, const std::array<LONG, 256>& advances, std::string faceName)
{
    FontDescription desc;
    desc.metrics = metrics;
    desc.advances = advances;
    desc.faceName = std::move(faceName);
    desc.decorations.underlineTop = metrics.tmAscent;
    // Halfway between the internal leading and the baseline: ascent 11 and leading 2 give row 6.
    desc.decorations.strikeoutTop = (metrics.tmAscent + metrics.tmInternalLeading) / 2;
    return std::make_shared<const Font>(std::move(desc), nullptr);
}

SIZE MeasureLine(const Font& font, std::string_view text)
{
    if (text.empty()) {
        return {0, 0};  // the classic routine reports no height for no text
    }
    std::int64_t cx = 0;
    // Taking each char as unsigned keeps bytes from 0x80 up within the 256 advances.
    for (unsigned char ch : text) {
        cx += font.Advance(ch);
    }
    return {ClampedLong(cx), font.Metrics().tmHeight};
}

}  // namespace vx
