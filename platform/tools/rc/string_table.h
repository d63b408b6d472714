// STRINGTABLE: numbered strings,
//
//   STRINGTABLE
//   BEGIN
//       id, "text"        (the comma may be left out)
//   END
//
// gathered from every STRINGTABLE of the script into RT_STRING bundles of 16
// (system/resources_file.h), one bundle set per language.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "compiled_resource.h"
#include "system/resources_file.h"
#include "token_stream.h"

namespace vx::rc {

class StringTable {
public:
    // Reads the statement after its STRINGTABLE keyword; a string number used twice is a fault.
    void Parse(TokenStream& in, WORD language);
    std::vector<CompiledResource> Bundles() const;

private:
    // By language and bundle number.
    std::map<std::pair<WORD, WORD>, StringBundle> bundles_;
};

}  // namespace vx::rc
