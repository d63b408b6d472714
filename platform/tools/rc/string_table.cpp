/*
 * Gathers numbered strings into fixed-size bundles and turns these into resources. Parse may run
 * many times and adds to the same map, so tables spread over a script share bundles; Bundles then
 * writes each one out.
 */
#include "string_table.h"

#include <string>

#include "byte_writer.h"
#include "com/bstr.h"

namespace vx::rc {

void StringTable::Parse(TokenStream& in, WORD language) {
    in.ExpectBegin();
    while (!in.TakeEnd()) {
        const Token at = in.Peek();
        const DWORD id = in.Number("the string's number");
        if (id > 0xFFFF) in.Fail(at, "string number " + std::to_string(id) + " is above 65535");
        in.TakeMark(",");
        const std::u16string text = WidenAnsi(in.String("the string"));
        // Bundles stores the length in a WORD, hence the limit.
        if (text.size() > 0xFFFF) in.Fail(at, "string " + std::to_string(id) + " is longer than 65535 characters");
        // Bundle numbers start at 1. With 16 strings to a bundle, string 100 goes to bundle 100 /
        // 16 + 1 = 7, slot 100 % 16 = 4.
        const WORD bundle = static_cast<WORD>(id / kStringsPerBundle + 1);
        std::u16string& slot = bundles_[{language, bundle}][id % kStringsPerBundle];
        if (!slot.empty()) in.Fail(at, "string " + std::to_string(id) + " is defined twice");
        slot = text;
    }
}

std::vector<CompiledResource> StringTable::Bundles() const {
    std::vector<CompiledResource> resources;
    for (const auto& [key, bundle] : bundles_) {
        ByteWriter out;
        for (const std::u16string& text : bundle) {
            // Every slot is written, and an unused one is just a zero length, because a string's
            // number is implied by its place in the bundle.
            out.U16(static_cast<WORD>(text.size()));
            out.Units(text);
        }
        resources.push_back({kStringType, key.second, kMoveablePureDiscardable, key.first, out.Take()});
    }
    return resources;
}

}  // namespace vx::rc
