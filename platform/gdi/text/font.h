// A realised font: metrics, per-character advances for 8-bit Windows-1252 text, decoration
// positions and cached glyph masks. Realised once per (file, pixel size, style) and shared.
#pragma once

#include "gdi/text/glyph.h"
#include "gdi/textmetric.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vx {

class LayoutCache;
struct TextLayout;

// Where the underline and strikeout strokes go, in pixels from the top of the character cell.
struct FontDecorations {
    LONG underlineTop = 0;
    LONG underlineThickness = 1;
    LONG strikeoutTop = 0;
    LONG strikeoutThickness = 1;
};

struct FontDescription {
    TEXTMETRICA metrics{};
    std::array<LONG, 256> advances{};  // by Windows-1252 byte
    std::string faceName;
    FontDecorations decorations{};
};

// Fonts are used on the user-interface thread; the glyph cache takes no lock.
class Font {
public:
    // With no rasteriser the font measures and lays out but draws no glyphs (its decorations
    // still draw): a font made from a table of measured metrics.
    Font(FontDescription description, std::unique_ptr<GlyphRasteriser> rasteriser);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] const TEXTMETRICA& Metrics() const { return desc_.metrics; }
    [[nodiscard]] LONG Advance(unsigned char ch) const { return desc_.advances[ch]; }
    [[nodiscard]] const std::array<LONG, 256>& Advances() const { return desc_.advances; }
    [[nodiscard]] const std::string& FaceName() const { return desc_.faceName; }
    [[nodiscard]] const FontDecorations& Decorations() const { return desc_.decorations; }

    // The cached mask of `ch`, rasterised on first use; null for a font without rasteriser.
    [[nodiscard]] const Glyph* GlyphFor(unsigned char ch) const;
    // The same glyph's ink runs; none for a font without rasteriser.
    [[nodiscard]] std::span<const InkRun> InkRunsFor(unsigned char ch) const;
    // LayoutText of this font, answered from the last few calls when they repeat; the reference
    // holds until the next call.
    [[nodiscard]] const TextLayout& Layout(std::string_view text, const RECT& rect, UINT flags, int tabChars) const;
    // How many masks this font has rasterised so far (each character at most once).
    [[nodiscard]] std::size_t RasterisationCount() const { return rasterisations_; }

private:
    struct CachedGlyph;
    [[nodiscard]] const CachedGlyph* Cached(unsigned char ch) const;

    FontDescription desc_;
    std::unique_ptr<GlyphRasteriser> rasteriser_;
    mutable std::array<std::unique_ptr<CachedGlyph>, 256> glyphs_;
    const std::unique_ptr<LayoutCache> layouts_;
    mutable std::size_t rasterisations_ = 0;
};

using FontRef = std::shared_ptr<const Font>;

// A font from a table of metrics and advances, without glyph images. Decorations are derived
// from the metrics (underline one row below the baseline, strikeout at a third of the ascent).
[[nodiscard]] FontRef MakeMetricsFont(const TEXTMETRICA& metrics, const std::array<LONG, 256>& advances,
                                      std::string faceName);

// Extent of one line of text as written, every byte counted (GetTextExtentPointA):
// cx = sum of advances, cy = tmHeight.
[[nodiscard]] SIZE MeasureLine(const Font& font, std::string_view text);

}  // namespace vx
