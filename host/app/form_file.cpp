/*
 * Turns form text into a FormFile and writes one back from its parts. ParseFormFile splits the
 * text into sections, takes the leading unnamed one as the form's own and makes an item of each
 * usable named one, noting a problem for those it leaves out. The property bags stay with the
 * result, so that later readers can take further keys from them. For saving, ItemKeys starts an
 * item's bag with the host's keys, and FormatFormFile joins the finished section texts under the
 * form's properties.
 */
#include "app/form_file.h"

#include <set>

#include "com/bstr.h"
#include "com/variant_value.h"
#include "ole/text_bag_sections.h"

namespace vxhost {
namespace {

// Reads one key of the bag as `vt`; nothing when it is absent or does not read (the bag then
// reports the line).
std::optional<vx::Variant> ReadKey(vx::TextPropertyBag& bag, std::string_view name, VARTYPE vt) {
    vx::Variant value;
    // The type set here tells the bag which type to read the value as.
    value.Get()->vt = vt;
    const std::u16string wide = WidenAnsi(name);
    if (FAILED(bag.Read(wide.c_str(), value.Get(), nullptr))) return std::nullopt;
    return value;
}

std::optional<std::string> ReadText(vx::TextPropertyBag& bag, std::string_view name) {
    const auto value = ReadKey(bag, name, VT_BSTR);
    if (!value) return std::nullopt;
    const BSTR text = value->Get()->bstrVal;
    // A null BSTR is a valid empty string. A key that is present but empty therefore gives "",
    // while an absent one gives nothing, so an empty Caption replaces the default "Form".
    return NarrowAnsi(std::u16string_view(text ? text : u"", text ? SysStringLen(text) : 0));
}

std::optional<LONG> ReadLong(vx::TextPropertyBag& bag, std::string_view name) {
    const auto value = ReadKey(bag, name, VT_I4);
    return value ? std::optional<LONG>(value->Get()->lVal) : std::nullopt;
}

void WriteKey(vx::TextPropertyBag& bag, std::string_view name, vx::Variant value) {
    const std::u16string wide = WidenAnsi(name);
    bag.Write(wide.c_str(), value.Get());
}

FormProperties ReadFormProperties(vx::TextPropertyBag& bag) {
    FormProperties form;
    if (auto caption = ReadText(bag, "Caption")) form.caption = std::move(*caption);
    // A missing, zero or negative measure keeps its default: "Width = 0" leaves the width at 320,
    // even when the height is taken from the file.
    if (auto width = ReadLong(bag, "Width"); width && *width > 0) form.size.cx = *width;
    if (auto height = ReadLong(bag, "Height"); height && *height > 0) form.size.cy = *height;
    if (auto colour = ReadKey(bag, "BackColor", VT_UI4)) form.backColor = colour->Get()->ulVal;
    if (auto file = ReadText(bag, "DataFile")) form.dataFile = std::move(*file);
    if (auto table = ReadText(bag, "DataTable")) form.dataTable = std::move(*table);
    return form;
}

// The host's keys of one item; the class decides which further key is the host's.
FormItem ReadItem(const vx::TextBagSection& section, const std::string& source) {
    FormItem item;
    item.name = section.name;
    item.line = section.firstLine - 1;
    item.bag = vx::MakeCom<vx::TextPropertyBag>(section.text, source, section.firstLine);
    item.className = ReadText(*item.bag, "Class").value_or("");
    item.at.x = ReadLong(*item.bag, "Left").value_or(0);
    item.at.y = ReadLong(*item.bag, "Top").value_or(0);
    const auto width = ReadLong(*item.bag, "Width");
    const auto height = ReadLong(*item.bag, "Height");
    // A size needs both measures. "Width = 60" without a Height gives no size at all, and the
    // given width is not used.
    if (width && height && *width > 0 && *height > 0) item.size = SIZE{*width, *height};
    // For a control, Caption is not read here; it stays in the bag for the control itself.
    if (item.className == kLabelClass) item.text = ReadText(*item.bag, "Caption").value_or("");
    if (item.className == kFieldClass) item.text = ReadText(*item.bag, "Column").value_or("");
    item.confirm = ReadText(*item.bag, "Confirm").value_or("");
    item.notes = ReadSectionNotes(section.text);
    return item;
}

std::string Where(const std::string& source, int line) { return source + ':' + std::to_string(line) + ": "; }

}  // namespace

FormFile ParseFormFile(std::string_view text, const std::string& source) {
    FormFile file;
    file.source = source;
    std::set<std::string> names;
    for (const vx::TextBagSection& section : vx::SplitTextBagSections(text)) {
        // Only an unnamed section ahead of the items can be the form's, and only the first one. A
        // later unnamed section is reported below.
        if (section.name.empty() && file.items.empty() && !file.formBag) {
            file.formBag = vx::MakeCom<vx::TextPropertyBag>(section.text, source, section.firstLine);
            file.form = ReadFormProperties(*file.formBag);
            file.form.dataFileLine = KeyLine(section.text, section.firstLine, "DataFile");
            file.formNotes = ReadSectionNotes(section.text);
            continue;
        }
        const int header = section.firstLine - 1;
        if (section.name.empty()) {
            file.problems.push_back(Where(source, header) + "a section needs a name; it is left out");
            continue;
        }
        // The name is taken before the class is checked, so a section left out for having no Class
        // still makes a later one of the same name a duplicate. Names are compared with case:
        // "Next" and "next" are two items.
        if (!names.insert(section.name).second) {
            file.problems.push_back(Where(source, header) + "a second item named " + section.name + "; it is left out");
            continue;
        }
        FormItem item = ReadItem(section, source);
        if (item.className.empty()) {
            file.problems.push_back(Where(source, header) + section.name + " has no Class; it is left out");
            continue;
        }
        file.items.push_back(std::move(item));
    }
    // Without a section of its own the form keeps its default properties and gets an empty bag, so
    // formBag is set in every result.
    if (!file.formBag) file.formBag = vx::MakeCom<vx::TextPropertyBag>(std::string_view(), source, 1);
    return file;
}

ComPtr<vx::TextPropertyBag> ItemKeys(const FormItem& item) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>();
    WriteKey(*bag, "Class", vx::Variant(std::string_view(item.className)));
    WriteKey(*bag, "Left", vx::Variant(static_cast<std::int32_t>(item.at.x)));
    WriteKey(*bag, "Top", vx::Variant(static_cast<std::int32_t>(item.at.y)));
    // An item without a size gets no Width or Height, so that it reads back without one.
    if (item.size) {
        WriteKey(*bag, "Width", vx::Variant(static_cast<std::int32_t>(item.size->cx)));
        WriteKey(*bag, "Height", vx::Variant(static_cast<std::int32_t>(item.size->cy)));
    }
    if (item.className == kLabelClass) WriteKey(*bag, "Caption", vx::Variant(std::string_view(item.text)));
    if (item.className == kFieldClass) WriteKey(*bag, "Column", vx::Variant(std::string_view(item.text)));
    // Leaving out an empty question loses nothing, since ReadItem takes a missing Confirm as
    // empty.
    if (!item.confirm.empty()) WriteKey(*bag, "Confirm", vx::Variant(std::string_view(item.confirm)));
    return bag;
}

std::string FormatFormFile(const FormProperties& form, const SectionNotes& formNotes,
                           const std::vector<SavedSection>& sections) {
    vx::TextPropertyBag bag;
    WriteKey(bag, "Caption", vx::Variant(std::string_view(form.caption)));
    WriteKey(bag, "Width", vx::Variant(static_cast<std::int32_t>(form.size.cx)));
    WriteKey(bag, "Height", vx::Variant(static_cast<std::int32_t>(form.size.cy)));
    vx::Variant colour;
    // Unsigned, as ReadFormProperties reads it. The default 0x8000000F has its top bit set and
    // would be -2147483633 as a signed number.
    colour.Get()->vt = VT_UI4;
    colour.Get()->ulVal = form.backColor;
    WriteKey(bag, "BackColor", std::move(colour));
    WriteKey(bag, "DataFile", vx::Variant(std::string_view(form.dataFile)));
    WriteKey(bag, "DataTable", vx::Variant(std::string_view(form.dataTable)));

    // The added header is itself a comment, so once the file has been read back its notes hold one
    // and the next save adds no second.
    std::string text = (formNotes.HasComment() ? "" : "# Tessarin form, saved by vxhost\n") + WithNotes(bag.Text(), formNotes);
    for (const SavedSection& section : sections) {
        text += '\n' + vx::FormatTextBagSection(section.name, section.notes ? WithNotes(section.text, *section.notes) : section.text);
    }
    return text;
}

}  // namespace vxhost
