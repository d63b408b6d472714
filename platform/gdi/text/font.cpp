#include "gdi/text/font.h"

#include <utility>

namespace vx {

Font::Font(FontDescription description, std::unique_ptr<GlyphRasteriser> rasteriser)
    : desc_(std::move(description)), rasteriser_(std::move(rasteriser))
{
}

Font::~Font() = default;

const Glyph* Font::GlyphFor(unsigned char ch) const
{
    if (!rasteriser_) {
        return nullptr;
    }
    auto& slot = glyphs_[ch];
    if (!slot) {
        slot = std::make_unique<Glyph>(rasteriser_->Rasterise(ch));
        ++rasterisations_;
    }
    return slot.get();
}

FontRef MakeMetricsFont(const TEXTMETRICA& metrics, const std::array<LONG, 256>& advances, std::string faceName)
{
    FontDescription desc;
    desc.metrics = metrics;
    desc.advances = advances;
    desc.faceName = std::move(faceName);
    desc.decorations.underlineTop = metrics.tmAscent;
    desc.decorations.strikeoutTop = (metrics.tmAscent + metrics.tmInternalLeading) / 2;
    return std::make_shared<const Font>(std::move(desc), nullptr);
}

SIZE MeasureLine(const Font& font, std::string_view text)
{
    if (text.empty()) {
        return {0, 0};  // the classic routine reports no height for no text
    }
    LONG cx = 0;
    for (unsigned char ch : text) {
        cx += font.Advance(ch);
    }
    return {cx, font.Metrics().tmHeight};
}

}  // namespace vx
