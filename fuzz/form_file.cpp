// Form files: any text parses into the form's properties and items with their problems, and
// the host's keys of every item write back as a bag, with the comments kept beside them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vxhost::FormFile file = vxhost::ParseFormFile(text, "fuzz.vxf");
    std::vector<vxhost::SavedSection> sections;
    for (const vxhost::FormItem& item : file.items) {
        sections.push_back({item.name, vxhost::ItemKeys(item)->Text(), &item.notes});
        (void)item.bag->Problems();
    }
    (void)file.formBag->Problems();
    (void)vxhost::FormatFormFile(file.form, file.formNotes, sections);
    return 0;
}
