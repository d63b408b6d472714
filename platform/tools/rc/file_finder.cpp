/*
 * Looks up the files a script names and loads them whole, reporting failures as CompileErrors at
 * the naming position.
 */
#include "file_finder.h"

#include <fstream>
#include <iterator>

namespace vx::rc {

namespace fs = std::filesystem;

fs::path FileFinder::Find(const std::string& name, const fs::path& nearFolder, bool quoted,
                          const SourcePosition& at) const {
    std::vector<fs::path> folders;
    // Put first, so a file beside the script wins over one of the same name in an include folder.
    if (quoted) folders.push_back(nearFolder);
    folders.insert(folders.end(), includeDirs_.begin(), includeDirs_.end());
    for (const fs::path& folder : folders) {
        const fs::path candidate = folder / name;
        // With an error code, a missing or unreadable folder counts as "not here" instead of
        // throwing, and the search goes on.
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    throw CompileError(at, "cannot find '" + name + "'");
}

std::vector<BYTE> ReadFileBytes(const fs::path& file, const SourcePosition& at) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CompileError(at, "cannot read '" + file.string() + "'");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vx::rc
