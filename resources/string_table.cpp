/*
 * Keeps the module's texts in one constant array of number and text pairs and hands out a
 * read-only view of it. A text is found by its number, not by its position, since the numbering
 * has gaps. The same array serves messages, captions and the keys of the INI store, so rewording
 * an entry can change where settings are kept as well as what a user reads.
 */
#include "resources/string_table.h"

namespace {

// Numbers ascend with gaps: 2002 is followed by 2004, and 2043 is absent. The groups are loose, as
// 2024, 2025 and 2036 are messages among key names. The test fixture passes 2000 and 2001 to the
// defaults store and spells the same file and section names itself, so those two texts must change
// together with it.
constexpr vx::StringEntry kStrings[] = {
    // Names the module registers, the page's tab and the control's verb.
    {1, "Tessarin Command Button"},
    {2, "Tessarin Command Property Page"},
    {101, "General"},
    {200, "&Properties..."},

    // Refused property assignments.
    {1000, "Picture format not supported."},
    {1001, "Bevel must be a number from 0 to 10"},
    {1002, "ButtonState must be either 0 - Down or 1 - Up"},
    {1003, "Toggle must be either True or False"},
    {1004, "ZoomFactor must be non-negative"},
    {1005, "CaptionPosition must be 0 - Top, 1 - Bottom, 2 - Left, or 3 - Right"},
    {1006, "RoundedCorners must be either True or False"},
    {1007, "Border must be either True or False"},
    {1008, "ColorSource must be either 0 - Custom or 1 - System"},
    {1009, "SizePicture must be either True or False"},
    {1010, "MouseFocus must be either True or False"},
    {1011, "DataMethod must be a number from 0 to 8 (see Help File for details)"},
    {1012, "MultiLine must be 0 - None, 1 - Center, 2 - Left, or 3 - Right"},
    {1013, "ChiselText must be 0 - None, 1 - Inset, or 2 - Raised"},

    // The defaults store: its file, its section and its key names.
    {2000, "BL4WIN.INI"},
    {2001, "VXCmd Settings"},
    {2002, "BevelWidth"},
    {2004, "ButtonState"},
    {2005, "CaptionPosition"},
    {2006, "ChiselText"},
    {2007, "MouseFocus"},
    {2008, "MultiLine"},
    {2010, "SizePicture"},
    {2011, "Toggle"},
    {2012, "ZoomFactor"},
    {2013, "Style"},
    {2014, "ChiselColor"},
    {2015, "BorderColor"},
    {2016, "DisabledColor"},
    {2017, "LightColor"},
    {2018, "ShadeColor"},
    {2019, "BackColor"},
    {2020, "ForeColor"},
    {2023, "MousePointer"},
    {2024, "The MouseIcon property must be an Icon"},
    {2025, "The MousePointer property must be a number from 0 to 15, or 99."},
    {2026, "Height"},
    {2027, "Width"},
    {2028, "MS Sans Serif"},
    {2029, "Font Bold"},
    {2030, "Font Italic"},
    {2031, "Font Name"},
    {2032, "Font Size"},
    {2033, "Font Strikethru"},
    {2034, "Font Underline"},
    {2035, "BorderStyle"},
    // Two spaces before "or", as the message has always read.
    {2036, "The BorderStyle property must be 0 - None, 1 - Rounded,  or 2 - Square"},

    // Data-source failures reported through the Error event.
    {2037, "A provider-specific error occurred."},
    {2038, "The provider was unable to allocate sufficient memory."},
    {2039, "The Bookmark was invalid."},
    {2040, "The row was deleted since the Bookmark was taken."},
    {2041, "An Update is in progress."},
    {2042, "The row could not be locked."},
    {2044, "The data in the underlying row has changed since the current row was fetched."},
    {2045, "Schema violation."},
    {2046, "Unknown error."},
    {2047, "Operation not supported."},

    // BorderStyle as property browsers show it.
    {2048, "0 - None"},
    {2049, "1 - Rounded Corners"},
    {2050, "2 - Square Corners"},
    {2051, "Appearance must be either 0 - Flat, or 1 - 3D"},
};

}  // namespace

// The array has static storage, so the view stays valid for the life of the module. Its length
// comes from the array's type, so a new entry needs no count changed.
std::span<const vx::StringEntry> ModuleStringTable() { return kStrings; }
