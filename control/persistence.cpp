// The persisted property set: names, order, types and defaults of every saved property. The
// platform runs this one routine to reset, load and save.
#include "control/control.h"
#include "framework/archive_exception.h"

namespace {

constexpr DWORD kVersion41 = 0x00040001;

// One picture in a guarded step: stored data that cannot be read leaves an empty picture and
// the exchange goes on with the next one.
void ExchangePictureGuarded(CPropExchange* px, LPCSTR name, CPictureHolder& picture) {
    try {
        PX_Picture(px, name, picture);
    } catch (const CArchiveException&) {
        picture.CreateEmpty();
    }
}

}  // namespace

void CVXCmdCtrl::DoPropExchange(CPropExchange* px) {
    ExchangeVersion(px, kVersion41, TRUE);
    COleControl::DoPropExchange(px);

    if (IsConvertingVBX()) {
        PX_VBXFontConvert(px, InternalGetFont());
        // The 16-bit control kept Border and RoundedCorners; an absent one counts as true.
        BOOL border = TRUE;
        BOOL rounded = TRUE;
        PX_Bool(px, "Border", border);
        PX_Bool(px, "RoundedCorners", rounded);
        nBorderStyle = !border ? 0 : rounded ? 1 : 2;
        SHORT colorSource = 0;
        PX_Short(px, "ColorSource", colorSource, 0);
        if (colorSource == 1) UseSystemColors();
    } else {
        PX_Short(px, "BorderStyle", nBorderStyle, 1);
    }

    PX_Color(px, "LightColor", clrLight, 0x80000014);
    PX_Color(px, "ShadeColor", clrShade, 0x80000010);
    PX_Color(px, "BorderColor", clrBorder, 0x80000006);
    PX_Color(px, "DisabledColor", clrDisabled, 0x80000011);
    PX_Color(px, "ChiselColor", clrChisel, 0x80000014);
    PX_Bool(px, "Toggle", bToggle, FALSE);
    PX_Bool(px, "SizePicture", bSizePicture, FALSE);
    PX_Bool(px, "MouseFocus", bMouseFocus, TRUE);
    PX_Bool(px, "OwnPicDisabled", bOwnPicDisabled);
    PX_Bool(px, "Enabled", bEnabled, TRUE);
    PX_Short(px, "BevelWidth", nBevelWidth, 2);
    PX_Short(px, "ButtonState", nButtonState, 1);
    PX_Short(px, "CaptionPosition", nCaptionPosition, 0);
    // Always saved as 0; a loaded value has no effect outside legacy conversion.
    SHORT colorSource = 0;
    PX_Short(px, "ColorSource", colorSource, 0);
    PX_Short(px, "DataMethod", nDataMethod, 0);
    PX_Short(px, "MultiLine", nMultiLine, 0);
    PX_Short(px, "ChiselText", nChiselText, 0);
    PX_Short(px, "Style", nStyle, 0);
    PX_Short(px, "Appearance", nAppearance, 1);
    PX_Float(px, "ZoomFactor", fZoomFactor, 1.0f);
    PX_Long(px, "rPic.left", rPic.left);
    PX_Long(px, "rPic.top", rPic.top);
    PX_Long(px, "rPic.right", rPic.right);
    PX_Long(px, "rPic.bottom", rPic.bottom);
    PX_Long(px, "rText.left", rText.left);
    PX_Long(px, "rText.top", rText.top);
    PX_Long(px, "rText.right", rText.right);
    PX_Long(px, "rText.bottom", rText.bottom);
    PX_String(px, "ToolTip", strToolTip, std::string());
    PX_Short(px, "MousePointer", nMousePointer, 0);
    ExchangePictureGuarded(px, "MouseIcon", picMouseIcon);
    ExchangePictureGuarded(px, "Picture", picPicture);
    // A loaded PictureDisabled counts as derived when OwnPicDisabled says so, but its picture
    // object owns its own image; an image this control derived earlier is no longer shown.
    const IPicture* shownBefore = picDisabled.m_pPict;
    ExchangePictureGuarded(px, "PictureDisabled", picDisabled);
    if (picDisabled.m_pPict != shownBefore) bmpOwnDisabled.DeleteObject();
    ExchangePictureGuarded(px, "PictureDown", picDown);

    if (px->IsLoading()) {
        bEnableAllowed = TRUE;
        bEnableRequested = bEnabled;
    }
}
