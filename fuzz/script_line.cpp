// Script lines as vxhost reads them: splitting into tokens, reading each token as a value and
// printing the value back. Any bytes must be refused cleanly, never crash or read past the end;
// a value that reads must print as text that reads back as the same printing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/lexer.h"
#include "script/script_error.h"
#include "script/value_format.h"
#include "script/value_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    try {
        const vxhost::ValueContext context;  // no picture maker: picture: values are refused
        for (const vxhost::Token& token : vxhost::SplitLine(line)) {
            try {
                const vx::Variant value = vxhost::ParseValue(token, context);
                const std::string printed = vxhost::FormatValue(*value.Get());
                const std::vector<vxhost::Token> again = vxhost::SplitLine(printed);
                if (again.size() != 1) __builtin_trap();
                const vx::Variant reread = vxhost::ParseValue(again[0], context);
                if (vxhost::FormatValue(*reread.Get()) != printed) __builtin_trap();
            } catch (const vxhost::ScriptError&) {
            }
        }
    } catch (const vxhost::ScriptError&) {
    }
    return 0;
}
