// The control's property errors: each refused assignment raises one row of this table
// (automation error code, message string, help context) and changes nothing.
#pragma once

#include "framework/olecontrol.h"

enum class PropertyError {
    Picture,
    PictureDown,
    PictureDisabled,
    BevelWidth,
    ButtonState,
    Toggle,
    ZoomFactor,
    CaptionPosition,
    RoundedCorners,
    Border,
    ColorSource,
    SizePicture,
    MouseFocus,
    DataMethod,
    MultiLine,
    ChiselText,
    MouseIcon,
    MousePointer,
    BorderStyle,
    Appearance,
};

struct PropertyErrorRow {
    SCODE code;
    UINT messageId;
    UINT helpContext;  // kPlatformHelpContext lets the platform choose
};

inline constexpr UINT kPlatformHelpContext = static_cast<UINT>(-1);

const PropertyErrorRow& DescribePropertyError(PropertyError error);

// Raises the row's automation error through the control; does not return.
[[noreturn]] void ThrowPropertyError(COleControl& control, PropertyError error);
