/*
 * Describes a COM object by asking it for interfaces in a fixed order: IFont first, then IPicture.
 * An object that offers both is therefore printed as a font. Reals and quoted text come from the
 * same helpers that print plain values, so they look alike in both places.
 */
#include "script/object_format.h"

#include "ole/font.h"
#include "ole/picture.h"
#include "script/lexer.h"
#include "script/value_format.h"
#include "world/units.h"

namespace vxhost {
namespace {

std::string Flag(BOOL value) { return value ? "True" : "False"; }

std::string FormatFont(IFont* font) {
    BStr name;
    CY size = {};
    BOOL bold = FALSE, italic = FALSE, underline = FALSE, strikethrough = FALSE;
    font->get_Name(name.Put());
    font->get_Size(&size);
    font->get_Bold(&bold);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strikethrough);
    // A CY is an integer scaled by 10000, so a stored 82500 prints as size 8.25.
    return "font(" + QuoteString(name.Ansi()) + " size=" + FormatReal(static_cast<double>(size.int64) / 10000.0) +
           " bold=" + Flag(bold) + " italic=" + Flag(italic) + " underline=" + Flag(underline) +
           " strikethrough=" + Flag(strikethrough) + ")";
}

std::string FormatPicture(IPicture* picture) {
    SHORT kind = PICTYPE_UNINITIALIZED;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Type(&kind);
    // When either extent cannot be read, both are zeroed, so the text does not mix a real width
    // with a missing height.
    if (FAILED(picture->get_Width(&width)) || FAILED(picture->get_Height(&height))) width = height = 0;
    return "picture(kind=" + std::to_string(kind) + " size=" + std::to_string(PixelsFromHimetric(width)) + "x" +
           std::to_string(PixelsFromHimetric(height)) + ")";
}

}  // namespace

std::string FormatObject(IUnknown* object) {
    if (!object) return "Nothing";
    ComPtr<IFont> font;
    if (SUCCEEDED(object->QueryInterface(IID_IFont, font.PutVoid())) && font) return FormatFont(font.Get());
    ComPtr<IPicture> picture;
    if (SUCCEEDED(object->QueryInterface(IID_IPicture, picture.PutVoid())) && picture)
        return FormatPicture(picture.Get());
    return "object";
}

}  // namespace vxhost
