// Form files (NAME.vxf): a text property bag holding the form's own properties, then one
// section per item in the order they stack, each after a "[Name]" header:
//
//   # Tessarin form
//   Caption = "Customers"
//   Width = 480
//   Height = 300
//   BackColor = 0x8000000F
//   DataFile = "demo.sqlite"       (relative to the form's folder; "" for no data source)
//   DataTable = "Customers"
//
//   [Next]
//   Class = "VXCMD.VXCmdCtrl.1"    (a control by ProgID; "Label" and "Field" are the host's
//   Left = 8                        own items: a Caption, or an edit box of the current row's
//   Top = 260                       Column)
//   Width = 60
//   Height = 30
//   Confirm = "Go on?"             (a question a record action asks first; any item)
//   _Version = 262145              (the control's saved set follows)
//   ...
//
// Reading never stops at a damaged line: what cannot be used is reported as "FILE:LINE: ..."
// and the rest loads. Writing gives back the same text for a file it wrote, and keeps the
// comments and blank lines of every section it writes (see app/section_notes.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/section_notes.h"
#include "com/object.h"
#include "ole/text_property_bag.h"

namespace vxhost {

// The classes of the host's own items; any other class is a ProgID.
inline constexpr std::string_view kLabelClass = "Label";
inline constexpr std::string_view kFieldClass = "Field";

struct FormProperties {
    std::string caption = "Form";
    SIZE size = {320, 240};
    DWORD backColor = 0x8000000F;  // an OLE colour
    std::string dataFile;
    int dataFileLine = 0;  // the file's line that names it
    std::string dataTable;
};

struct FormItem {
    std::string name;
    int line = 0;  // the file's line of the item's header
    std::string className;
    POINT at = {0, 0};
    std::optional<SIZE> size;  // nothing: a control takes the size it asks for
    std::string text;          // a label's caption, a field's column
    std::string confirm;       // what a record action asks before it runs; empty: nothing
    SectionNotes notes;        // the section's comments and blank lines
    // The section's properties; a control loads its saved set from it. The host's own keys
    // are read already, so that what is left unread is what nobody knows.
    ComPtr<vx::TextPropertyBag> bag;

    [[nodiscard]] bool IsControl() const { return className != kLabelClass && className != kFieldClass; }
};

struct FormFile {
    std::string source;  // how reports name the file
    FormProperties form;
    std::vector<FormItem> items;
    ComPtr<vx::TextPropertyBag> formBag;
    SectionNotes formNotes;
    // Problems of the file's structure (a section without a name or class, a name given
    // twice); the bags' own problems are asked for once everything has read them.
    std::vector<std::string> problems;
};

// `source` names the file in reports.
[[nodiscard]] FormFile ParseFormFile(std::string_view text, const std::string& source);

// A bag holding an item's host keys, for the item's own properties to follow.
[[nodiscard]] ComPtr<vx::TextPropertyBag> ItemKeys(const FormItem& item);

struct SavedSection {
    std::string name;
    std::string text;  // the section's "Name = value" lines
    const SectionNotes* notes = nullptr;
};
// A form whose own section has no comment gets a header line saying who wrote it.
[[nodiscard]] std::string FormatFormFile(const FormProperties& form, const SectionNotes& formNotes,
                                         const std::vector<SavedSection>& sections);

}  // namespace vxhost
