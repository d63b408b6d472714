// vxtlbc: compiles a library source into a binary type library and a C++ header.
//
//   vxtlbc SOURCE --tlb OUT.tlb --header OUT.h [--syskind win32|win64]
//
// The library describes the 32-bit system unless --syskind names the 64-bit one, whose
// pointers (and so table and structure sizes) are twice as wide.
// Faults are reported as "SOURCE:LINE:COLUMN: error: MESSAGE" and nothing is written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "header_writer.h"
#include "parser.h"
#include "typelib/binary_reader.h"
#include "typelib/binary_writer.h"

namespace {

struct Options {
    std::string source;
    std::string tlb;
    std::string header;
    SYSKIND syskind = SYS_WIN32;
};

bool ParseSyskind(std::string_view name, SYSKIND& syskind) {
    if (name != "win32" && name != "win64") return false;
    syskind = name == "win32" ? SYS_WIN32 : SYS_WIN64;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--tlb" || arg == "--header") && i + 1 < argc) {
            (arg == "--tlb" ? options.tlb : options.header) = argv[++i];
        } else if (arg == "--syskind" && i + 1 < argc) {
            if (!ParseSyskind(argv[++i], options.syskind)) return false;
        } else if (!arg.starts_with("--") && options.source.empty()) {
            options.source = arg;
        } else {
            return false;
        }
    }
    return !options.source.empty() && (!options.tlb.empty() || !options.header.empty());
}

bool WriteFile(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) std::cerr << "vxtlbc: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: vxtlbc SOURCE [--tlb OUT.tlb] [--header OUT.h] [--syskind win32|win64]\n";
        return 2;
    }
    std::ifstream in(options.source, std::ios::binary);
    if (!in) {
        std::cerr << "vxtlbc: cannot read " << options.source << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    vx::tlbc::CompiledSource compiled;
    try {
        compiled = vx::tlbc::ParseLibrarySource(text.str());
    } catch (const vx::tlbc::CompileError& e) {
        std::cerr << options.source << ":" << e.At().line << ":" << e.At().column << ": error: " << e.what() << "\n";
        return 1;
    }

    compiled.library.syskind = options.syskind;
    std::vector<std::uint8_t> bytes = vx::typelib::WriteBinaryLibrary(compiled.library);
    // What the platform cannot read back must never reach a build.
    if (!vx::typelib::ReadBinaryLibrary(bytes)) {
        std::cerr << "vxtlbc: internal error: the written library does not read back\n";
        return 1;
    }
    std::string name = options.source.substr(options.source.find_last_of('/') + 1);
    if (!options.tlb.empty() && !WriteFile(options.tlb, bytes.data(), bytes.size())) return 1;
    if (!options.header.empty()) {
        std::string header = vx::tlbc::WriteHeader(compiled, name);
        if (!WriteFile(options.header, header.data(), header.size())) return 1;
    }
    return 0;
}
