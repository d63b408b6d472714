#include "script/object_format.h"

#include <cmath>

#include "com/dispatch.h"
#include "com/invoke.h"
#include "com/variant_value.h"
#include "ole/font.h"
#include "script/lexer.h"
#include "script/value_format.h"

namespace vxhost {
namespace {

// The standard picture dispatch interface and its stock property DISPIDs: the host reads
// pictures and fonts through automation, as any container may.
constexpr IID kIID_IPictureDisp = {0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
constexpr DISPID kPictureType = 3;
constexpr DISPID kPictureWidth = 4;
constexpr DISPID kPictureHeight = 5;

vx::Variant GetProperty(IDispatch* object, DISPID id) {
    vx::Variant result;
    if (FAILED(vx::GetProperty(object, id, result.Put()))) result.Clear();
    return result;
}

LONG GetLong(IDispatch* object, DISPID id) {
    vx::Variant value = GetProperty(object, id);
    return SUCCEEDED(value.ChangeType(VT_I4)) ? value.Get()->lVal : 0;
}

std::string GetFlag(IDispatch* object, DISPID id) {
    vx::Variant value = GetProperty(object, id);
    return SUCCEEDED(value.ChangeType(VT_BOOL)) && value.Get()->boolVal ? "True" : "False";
}

// HIMETRIC (0.01 mm) to pixels at the screen's 96 dots per inch, rounded to the nearest.
LONG PixelsFromHimetric(LONG himetric) {
    return static_cast<LONG>(std::lround(static_cast<double>(himetric) * 96.0 / 2540.0));
}

std::string FormatFont(IDispatch* font) {
    vx::Variant name = GetProperty(font, DISPID_FONT_NAME);
    vx::Variant size = GetProperty(font, DISPID_FONT_SIZE);
    const bool hasSize = SUCCEEDED(size.ChangeType(VT_R8));
    return "font(" + (name.Type() == VT_BSTR ? FormatValue(*name.Get()) : std::string("\"\"")) +
           " size=" + (hasSize ? FormatReal(size.Get()->dblVal) : std::string("0")) +
           " bold=" + GetFlag(font, DISPID_FONT_BOLD) + " italic=" + GetFlag(font, DISPID_FONT_ITALIC) +
           " underline=" + GetFlag(font, DISPID_FONT_UNDER) + " strikethrough=" + GetFlag(font, DISPID_FONT_STRIKE) +
           ")";
}

std::string FormatPicture(IDispatch* picture) {
    const LONG kind = GetLong(picture, kPictureType);
    const LONG width = PixelsFromHimetric(GetLong(picture, kPictureWidth));
    const LONG height = PixelsFromHimetric(GetLong(picture, kPictureHeight));
    return "picture(kind=" + std::to_string(kind) + " size=" + std::to_string(width) + "x" +
           std::to_string(height) + ")";
}

}  // namespace

std::string FormatObject(IUnknown* object) {
    if (!object) return "Nothing";
    ComPtr<IDispatch> font;
    if (SUCCEEDED(object->QueryInterface(IID_IFontDisp, font.PutVoid())) && font) return FormatFont(font.Get());
    ComPtr<IDispatch> picture;
    if (SUCCEEDED(object->QueryInterface(kIID_IPictureDisp, picture.PutVoid())) && picture)
        return FormatPicture(picture.Get());
    return "object";
}

}  // namespace vxhost
