// The object behind an HFONT (platform-internal): the logical font and its realisation.
#pragma once

#include "gdi/logfont.h"
#include "gdi/object_table.h"
#include "gdi/text/font.h"

namespace vx {

class DcObject;

class FontObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Font;
    explicit FontObject(const LOGFONTA& logFont) : logFont(logFont) {}
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    LOGFONTA logFont;
};

// The font selected into the DC, realised at the DC's scale (the stock system font when the DC
// holds none).
[[nodiscard]] FontRef SelectedFont(const DcObject& dc);

} // namespace vx
