// vxrc: compiles a resource script into a .res file, byte for byte as windres -O res does for
// the statements it knows (the ones the module's script uses).
//
//   vxrc SCRIPT.rc -o OUT.res [-I FOLDER]...
//
// Faults are reported as "FILE:LINE: error: MESSAGE" and nothing is written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "preprocessor.h"
#include "resource_file_writer.h"
#include "script.h"
#include "system/resources_file.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path script;
    fs::path output;
    std::vector<fs::path> includeDirs;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            options.output = argv[++i];
        } else if (arg == "-I" && i + 1 < argc) {
            options.includeDirs.emplace_back(argv[++i]);
        } else if (!arg.starts_with("-") && options.script.empty()) {
            options.script = arg;
        } else {
            return false;
        }
    }
    return !options.script.empty() && !options.output.empty();
}

bool WriteFile(const fs::path& path, const std::vector<BYTE>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::cerr << "vxrc: cannot write " << path.string() << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: vxrc SCRIPT.rc -o OUT.res [-I FOLDER]...\n";
        return 2;
    }
    std::vector<BYTE> bytes;
    try {
        const vx::rc::FileFinder finder(options.includeDirs);
        vx::rc::TokenStream tokens(vx::rc::Preprocessor(finder).Run(options.script));
        bytes = vx::rc::WriteResourceFile(vx::rc::CompileScript(tokens, finder, options.script.parent_path()));
    } catch (const vx::rc::CompileError& e) {
        std::cerr << e.At().file << ":" << e.At().line << ": error: " << e.what() << "\n";
        return 1;
    }
    // What the platform cannot read back must never reach a build.
    if (!vx::ReadResourceFile(bytes)) {
        std::cerr << "vxrc: internal error: the written file does not read back\n";
        return 1;
    }
    return WriteFile(options.output, bytes) ? 0 : 1;
}
