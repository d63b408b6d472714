// The part of the C preprocessor resource scripts use: #include, object-like #define and
// #undef, #pragma once and #pragma code_page. Scripts and headers are Windows-1252 text, the
// only code page this compiler reads. Other directives (#if and the like) and macros with
// parameters are faults, so a script never means something else here than under windres.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_finder.h"
#include "token.h"

namespace vx::rc {

class Preprocessor {
public:
    explicit Preprocessor(const FileFinder& finder) : finder_(finder) {}

    // The script's tokens with its includes read and its macros expanded, then an End token.
    std::vector<Token> Run(const std::filesystem::path& script);

private:
    void ReadFile(const std::filesystem::path& file, const SourcePosition& includedAt, int depth,
                  std::vector<Token>& out);
    // Handles the directive whose tokens are [begin, end), the '#' excluded.
    void Directive(const std::vector<Token>& tokens, std::size_t begin, std::size_t end,
                   const std::filesystem::path& file, int depth, std::vector<Token>& out);
    void Expand(const Token& token, std::set<std::string>& active, std::vector<Token>& out) const;

    const FileFinder& finder_;
    std::map<std::string, std::vector<Token>> macros_;
    std::set<std::filesystem::path> onceFiles_;
};

}  // namespace vx::rc
