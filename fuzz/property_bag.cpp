// A text property bag is outside input: any text must load, reporting what it cannot use, and
// the set a control saves from it must load back into the same text without a report. The
// text is also read as one picture line, whose decoding the test control does not reach.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tests/platform/persist_test_control.h"
#include "ole/bag_picture_text.h"
#include "ole/text_bag_sections.h"
#include "ole/text_property_bag.h"

namespace {

std::string Save(const persist_test::ControlRef& control) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>();
    if (control.As<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE) != S_OK) __builtin_trap();
    return bag->Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ComPtr<IPictureDisp> picture;
    vx::ParsePictureText(text, picture.Put());
    for (const vx::TextBagSection& section : vx::SplitTextBagSections(text)) {
        persist_test::ControlRef control;
        auto bag = vx::MakeCom<vx::TextPropertyBag>(section.text, "fuzz.txt", section.firstLine);
        if (FAILED(control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr))) continue;
        bag->Problems();
        std::string saved = Save(control);
        persist_test::ControlRef again;
        auto reread = vx::MakeCom<vx::TextPropertyBag>(saved, "saved.txt");
        if (again.As<IPersistPropertyBag>()->Load(reread.Get(), nullptr) != S_OK) __builtin_trap();
        if (!reread->Problems().empty() || Save(again) != saved) __builtin_trap();
    }
    return 0;
}
