/*
 * Builds a font from separately stored name, size and style properties. The holder's present font,
 * or a built-in description if it has none, supplies the starting values; the properties found
 * replace them, and the holder is initialised again only if there was at least one.
 */
#include <string>

#include "framework/fontholder.h"
#include "framework/propexchange.h"

BOOL PX_VBXFontConvert(CPropExchange* px, CFontHolder& font) {
    if (!px->IsLoading()) return FALSE;
    FONTDESC description{};
    vx::OleString face = OLESTR("MS Sans Serif");
    if (!font.Describe(description, face)) {
        description = FONTDESC{sizeof(FONTDESC), nullptr, CY{}, 400, 0, FALSE, FALSE, FALSE};
        // A CY is scaled by 10000, so this is 8 points.
        description.cySize.int64 = 80000;
    }
    std::string name = NarrowAnsi(face);
    FLOAT points = 0;
    VarR4FromCy(description.cySize, &points);
    BOOL bold = description.sWeight > 550;
    BOOL found = FALSE;
    // The |= evaluates every call, where || would stop reading after the first property found.
    found |= PX_String(px, "FontName", name);
    found |= PX_Float(px, "FontSize", points);
    found |= PX_Bool(px, "FontBold", bold);
    found |= PX_Bool(px, "FontItalic", description.fItalic);
    found |= PX_Bool(px, "FontStrikethru", description.fStrikethrough);
    found |= PX_Bool(px, "FontUnderline", description.fUnderline);
    if (!found) return FALSE;

    // The font is made anew rather than changed property by property, so loading sends the
    // control no font-change notification (loading keeps the stored layout).
    if (!name.empty()) face = WidenAnsi(name);
    description.lpstrName = face.data();
    // A negative size is ignored and the earlier one kept.
    if (points >= 0) VarCyFromR4(points, &description.cySize);
    // The weight changes only if boldness does: a font of weight 600 that loads as bold stays at
    // 600 and does not become 700.
    if (bold != (description.sWeight > 550)) description.sWeight = bold ? 700 : 400;
    font.InitializeFont(&description);
    return TRUE;
}
