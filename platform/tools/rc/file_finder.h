// Where a script's files are found: a name given in quotes is looked for in the folder of the
// file that names it, then in each include folder in order; a name in <> only in the include
// folders. The build passes the folder of generated files (the type library) as one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/types.h"
#include "compile_error.h"

namespace vx::rc {

class FileFinder {
public:
    explicit FileFinder(std::vector<std::filesystem::path> includeDirs) : includeDirs_(std::move(includeDirs)) {}

    // The file's path; a fault at `at` when it is in none of the folders.
    std::filesystem::path Find(const std::string& name, const std::filesystem::path& nearFolder, bool quoted,
                               const SourcePosition& at) const;

private:
    std::vector<std::filesystem::path> includeDirs_;
};

// A file's bytes; a fault at `at` when it cannot be read.
std::vector<BYTE> ReadFileBytes(const std::filesystem::path& file, const SourcePosition& at);

}  // namespace vx::rc
