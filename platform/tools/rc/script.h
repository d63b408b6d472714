// A whole preprocessed script: LANGUAGE statements (which apply to what follows them),
// STRINGTABLEs and named resources (dialog_statement.h, version_statement.h,
// file_statements.h, string_table.h).
#pragma once

#include <filesystem>
#include <vector>

#include "compiled_resource.h"
#include "file_finder.h"
#include "token_stream.h"

namespace vx::rc {

// The script's resources in the order it defines them; a type and name defined twice in one
// language is a fault. Files are looked for next to the script first.
std::vector<CompiledResource> CompileScript(TokenStream& in, const FileFinder& finder,
                                            const std::filesystem::path& scriptFolder);

}  // namespace vx::rc
