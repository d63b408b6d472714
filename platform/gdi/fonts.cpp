/*
 * Makes font objects from logical descriptions and answers questions about the font a DC draws
 * with. Both creating calls end in CreateFontIndirectA, which only stores the description;
 * realising waits until SelectedFont is asked. SelectedFont scales the description by the DC's
 * mapping and takes either the object's cached realisation or a new one. GetTextMetricsA and
 * GetTextFaceA go through it and so describe the realised font, while DescribeFont gives back the
 * logical one as stored.
 */
#include "gdi/fonts.h"

#include "gdi/device_context.h"
#include "gdi/font_object.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"
#include "gdi/stock_objects.h"
#include "gdi/text/font_realizer.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {

LOGFONTA Logical(LONG height, LONG weight, const char* face)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    // The copy stops one short of the array, so the last byte keeps the zero from lf{} and a long
    // name is cut but still terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

} // namespace

// The stock fonts: "MS Sans Serif" 8 point for the GUI and variable fonts, the bold "System"
// font of the classic display, and "Courier New" for the fixed ones.
std::shared_ptr<GdiObject> MakeStockFont(int index)
{
    switch (index) {
    case DEFAULT_GUI_FONT:
    // A negative height asks for the character height, a positive one for the cell height: 8 point
    // at 96 dots per inch is 8 * 96 / 72 = 10.67, hence -11.
    case ANSI_VAR_FONT: return std::make_shared<FontObject>(Logical(-11, FW_NORMAL, "MS Sans Serif"));
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return std::make_shared<FontObject>(Logical(16, FW_BOLD, "System"));
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return std::make_shared<FontObject>(Logical(-13, FW_NORMAL, "Courier New"));
    default: return nullptr;
    }
}

FontRef FontObject::Unscaled() const
{
    // Threads sharing the object wait here while one of them realises the font. The result cannot
    // go stale, because logFont is const.
    std::call_once(unscaledOnce_, [this] { unscaled_ = RealizeFont(logFont); });
    return unscaled_;
}

FontRef SelectedFont(const DcObject& dc)
{
    static const std::shared_ptr<FontObject> stock = FindGdi<FontObject>(StockObject(SYSTEM_FONT));
    // The cast checks nothing, so the DC's font slot must hold a FontObject or null.
    const auto* object = static_cast<const FontObject*>(dc.attr.font.Get());
    if (!object) {
        object = stock.get();
    }
    LOGFONTA lf = object->logFont;
    // A scaled mapping scales the font with it, as it scales everything else.
    lf.lfHeight = dc.ToDeviceHeight(lf.lfHeight);
    lf.lfWidth = dc.ToDeviceWidth(lf.lfWidth);
    // Under a mapping that doubles sizes, -11 becomes -22 and needs its own realisation; when both
    // sizes come through unchanged the cached one serves.
    if (lf.lfHeight == object->logFont.lfHeight && lf.lfWidth == object->logFont.lfWidth) {
        return object->Unscaled();
    }
    return RealizeFont(lf);
}

int DescribeFont(const GdiObject& font, int size, void* buffer)
{
    const LOGFONTA& lf = static_cast<const FontObject&>(font).logFont;
    if (!buffer) {
        return static_cast<int>(sizeof lf);
    }
    // A short buffer gets the leading bytes only. A negative size makes n negative, and the test
    // below keeps it from turning into a huge std::size_t; the result is then 0.
    const int n = std::min(size, static_cast<int>(sizeof lf));
    if (n > 0) {
        std::memcpy(buffer, &lf, static_cast<std::size_t>(n));
    }
    return std::max(n, 0);
}

} // namespace vx

HFONT CreateFontIndirectA(const LOGFONTA* logFont)
{
    if (!logFont) {
        return nullptr;
    }
    LOGFONTA lf = *logFont;
    // The caller's array may be full with no terminator, so the last character is given up for
    // one.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return vx::AddGdi<HFONT>(std::make_shared<vx::FontObject>(lf));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    // Comparing with 0 before narrowing matters: a flag of 256 cast straight to BYTE would become
    // 0.
    lf.lfItalic = static_cast<BYTE>(italic != 0);
    lf.lfUnderline = static_cast<BYTE>(underline != 0);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (faceName) {
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&lf);
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics)
{
    const auto target = vx::FindDc(dc);
    if (!target || !metrics) {
        return FALSE;
    }
    *metrics = vx::SelectedFont(*target)->Metrics();
    return TRUE;
}

int GetTextFaceA(HDC dc, int count, LPSTR faceName)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return 0;
    }
    const std::string& name = vx::SelectedFont(*target)->FaceName();
    if (!faceName) {
        return static_cast<int>(name.size()) + 1;
    }
    if (count <= 0) {
        return 0;
    }
    // One place is kept for the zero: with count 5, a 13-character name gives 4 characters and
    // returns 5.
    const std::size_t n = std::min(name.size(), static_cast<std::size_t>(count - 1));
    std::memcpy(faceName, name.data(), n);
    faceName[n] = '\0';
    return static_cast<int>(n) + 1;
}
