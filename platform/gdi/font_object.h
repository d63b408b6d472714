// The object behind an HFONT (platform-internal): the logical font and its realisation.
#pragma once

#include "gdi/logfont.h"
#include "gdi/object_table.h"
#include "gdi/text/font.h"

#include <mutex>

namespace vx {

class DcObject;

class FontObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Font;
    explicit FontObject(const LOGFONTA& logFont) : logFont(logFont) {}
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    // The font at its logical size, realised on first use: what a DC without a scaled mapping
    // draws with, asked for on every text call.
    [[nodiscard]] FontRef Unscaled() const;

    const LOGFONTA logFont;

private:
    mutable std::once_flag unscaledOnce_;
    mutable FontRef unscaled_;
};

// The font selected into the DC, realised at the DC's scale (the stock system font when the DC
// holds none).
[[nodiscard]] FontRef SelectedFont(const DcObject& dc);

} // namespace vx
