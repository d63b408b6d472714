/*
 * Flattens a script and its includes into one token list with macros replaced. ReadFile tokenizes
 * a file and walks it in order, handing each line that starts with '#' to Directive and every
 * other token to Expand; an #include calls ReadFile again with the same output list. Macros and
 * the set of once-only files are shared by all files of a run, so a definition affects only the
 * tokens read after it.
 */
#include "preprocessor.h"

#include <string_view>

#include "lexer.h"

namespace vx::rc {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxIncludeDepth = 32;
constexpr DWORD kWindowsLatin1 = 1252;

}  // namespace

std::vector<Token> Preprocessor::Run(const fs::path& script) {
    std::vector<Token> out;
    ReadFile(script, {script.string(), 0}, 0, out);
    Token end;
    // The End token borrows the last token's position, so a fault about a script that stops too
    // early points at its last line.
    end.at = out.empty() ? SourcePosition{script.string(), 1} : out.back().at;
    out.push_back(end);
    return out;
}

void Preprocessor::ReadFile(const fs::path& file, const SourcePosition& includedAt, int depth,
                            std::vector<Token>& out) {
    if (depth > kMaxIncludeDepth) throw CompileError(includedAt, "includes nest too deeply");
    const fs::path canonical = fs::weakly_canonical(file);
    if (onceFiles_.contains(canonical)) return;
    const std::vector<BYTE> bytes = ReadFileBytes(file, includedAt);
    const std::vector<Token> tokens =
        Tokenize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file.string());
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].startsLine && tokens[i].IsMark("#")) {
            // A directive runs up to the next token that starts a line, or to the end of the file.
            std::size_t end = i + 1;
            while (end < tokens.size() && !tokens[end].startsLine) ++end;
            Directive(tokens, i + 1, end, file, depth, out);
            i = end;
        } else {
            // Each token of the file begins with no macro in progress.
            std::set<std::string> active;
            Expand(tokens[i++], active, out);
        }
    }
}

void Preprocessor::Directive(const std::vector<Token>& tokens, std::size_t begin, std::size_t end, const fs::path& file,
                             int depth, std::vector<Token>& out) {
    const SourcePosition& at = tokens[begin - 1].at;
    if (begin == end || tokens[begin].kind != Token::Identifier) throw CompileError(at, "malformed directive");
    const std::string& name = tokens[begin].text;
    const auto count = end - begin - 1;  // tokens after the directive's name
    const Token* first = count ? &tokens[begin + 1] : nullptr;

    if (name == "include") {
        if (count == 1 && first->kind == Token::String) {
            ReadFile(finder_.Find(first->text, file.parent_path(), true, at), at, depth + 1, out);
            return;
        }
        if (count >= 3 && first->IsMark("<") && tokens[end - 1].IsMark(">")) {
            std::string path;
            // The lexer has split the path into tokens, so it is put together again: winver, . and
            // h become winver.h.
            for (std::size_t i = begin + 2; i + 1 < end; ++i) path += tokens[i].text;
            ReadFile(finder_.Find(path, file.parent_path(), false, at), at, depth + 1, out);
            return;
        }
        throw CompileError(at, "#include needs a file name in quotes or <>");
    }
    if (name == "define") {
        if (!first || first->kind != Token::Identifier) throw CompileError(at, "#define needs a name");
        if (count > 1 && tokens[begin + 2].IsMark("(") && !tokens[begin + 2].spaceBefore)
            throw CompileError(at, "macros with parameters are not supported");
        // The body is stored unexpanded and may be empty, in which case uses of the name vanish. A
        // second #define of a name replaces the first.
        macros_[first->text] = std::vector<Token>(tokens.begin() + static_cast<std::ptrdiff_t>(begin + 2),
                                                  tokens.begin() + static_cast<std::ptrdiff_t>(end));
        return;
    }
    if (name == "undef") {
        if (count != 1 || first->kind != Token::Identifier) throw CompileError(at, "#undef needs a name");
        macros_.erase(first->text);
        return;
    }
    if (name == "pragma") {
        if (count == 1 && first->IsKeyword("once")) {
            // Affects later includes only; the rest of the current file is still processed.
            onceFiles_.insert(fs::weakly_canonical(file));
            return;
        }
        const bool codePage = count == 4 && first->IsKeyword("code_page") && tokens[begin + 2].IsMark("(") &&
                              tokens[end - 1].IsMark(")");
        if (codePage) {
            const Token& page = tokens[begin + 3];
            if (page.kind == Token::Number && page.number == kWindowsLatin1) return;
            throw CompileError(at, "only code page 1252 is supported");
        }
        throw CompileError(at, "unsupported #pragma");
    }
    throw CompileError(at, "unsupported directive #" + name);
}

void Preprocessor::Expand(const Token& token, std::set<std::string>& active, std::vector<Token>& out) const {
    const auto macro = token.kind == Token::Identifier ? macros_.find(token.text) : macros_.end();
    // A name already being expanded is passed through as it stands, which ends cycles: with A
    // defined as B and B as A, a use of A yields A.
    if (macro == macros_.end() || active.contains(token.text)) {
        out.push_back(token);
        return;
    }
    active.insert(token.text);
    for (Token replacement : macro->second) {
        replacement.at = token.at;  // faults are reported where the macro is used
        Expand(replacement, active, out);
    }
    // Removed again so that the same macro can expand when it next occurs beside this one, not
    // inside it.
    active.erase(token.text);
}

}  // namespace vx::rc
