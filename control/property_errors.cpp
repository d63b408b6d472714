#include "control/property_errors.h"

#include <array>

#include "control/string_ids.h"

namespace {

constexpr SCODE kInvalidValue = CTL_E_INVALIDPROPERTYVALUE;

// Indexed by PropertyError.
constexpr std::array<PropertyErrorRow, 20> kRows = {{
    {CTL_E_INVALIDPICTURE, ids::PictureFormat, 0xFFFA0419},
    {CTL_E_INVALIDPICTURE, ids::PictureFormat, 0xFFFA041B},
    {CTL_E_INVALIDPICTURE, ids::PictureFormat, 0xFFFA041A},
    {kInvalidValue, ids::BevelRange, 0xFFFA03EB},
    {kInvalidValue, ids::ButtonStateRange, 0xFFFA03F0},
    {kInvalidValue, ids::ToggleRange, 0xFFFA0426},
    {kInvalidValue, ids::ZoomFactorRange, 0xFFFA042C},
    {kInvalidValue, ids::CaptionPositionRange, 0xFFFA03F3},
    {kInvalidValue, ids::RoundedCornersRange, kPlatformHelpContext},
    {kInvalidValue, ids::BorderRange, kPlatformHelpContext},
    {kInvalidValue, ids::ColorSourceRange, 0xFFFA03F6},
    {kInvalidValue, ids::SizePictureRange, 0xFFFA0421},
    {kInvalidValue, ids::MouseFocusRange, 0xFFFA0411},
    {kInvalidValue, ids::DataMethodRange, 0xFFFA03F8},
    {kInvalidValue, ids::MultiLineRange, 0xFFFA0415},
    {kInvalidValue, ids::ChiselTextRange, 0xFFFA03F5},
    {kInvalidValue, ids::MouseIconKind, kPlatformHelpContext},
    {kInvalidValue, ids::MousePointerRange, kPlatformHelpContext},
    {kInvalidValue, ids::BorderStyleRange, kPlatformHelpContext},
    {kInvalidValue, ids::AppearanceRange, kPlatformHelpContext},
}};

static_assert(kRows.size() == static_cast<std::size_t>(PropertyError::Appearance) + 1);

}  // namespace

const PropertyErrorRow& DescribePropertyError(PropertyError error) { return kRows[static_cast<std::size_t>(error)]; }

void ThrowPropertyError(COleControl& control, PropertyError error) {
    const PropertyErrorRow& row = DescribePropertyError(error);
    control.ThrowError(row.code, row.messageId, row.helpContext);
}
