/*
 * Compiles the token stream of a preprocessed script into a list of resources. ScriptCompiler
 * reads one statement at a time: LANGUAGE changes the state for later statements, STRINGTABLE
 * collects strings, and the others read a name, then a type, and add their resources to the list.
 * String bundles are appended only at the end, since any later STRINGTABLE may still add to them.
 */
#include "script.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <tuple>

#include "com/bstr.h"
#include "dialog_statement.h"
#include "file_statements.h"
#include "string_table.h"
#include "version_statement.h"

namespace vx::rc {
namespace {

constexpr WORD kEnglishUnitedStates = 0x0409;  // windres's language until a LANGUAGE statement

// Statements of resource scripts that this compiler does not write.
constexpr const char* kUnsupported[] = {"ACCELERATORS", "CURSOR", "DIALOGEX", "FONT", "HTML", "MENU", "MENUEX",
                                        "MESSAGETABLE", "RCDATA", "TOOLBAR", "DLGINIT", "PLUGPLAY", "VXD",
                                        "ANICURSOR", "ANIICON", "DLGINCLUDE"};

std::u16string UpperName(const std::string& text) {
    std::string upper = text;
    // The lambda takes unsigned char because toupper is undefined for negative values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return WidenAnsi(upper);
}

// A resource's name or a user type: an identifier (upper-cased, as resource compilers store
// names) or a number expression.
ResourceId ParseId(TokenStream& in, std::string_view what) {
    if (in.Peek().kind == Token::Identifier) return UpperName(in.Next().text);
    // Kept so that the range fault points at the start of the expression, which Number has by then
    // consumed. -1 wraps to 0xFFFFFFFF and is refused here.
    const Token at = in.Peek();
    const DWORD number = in.Number(what);
    if (number > 0xFFFF) in.Fail(at, std::string(what) + " is above 65535");
    return static_cast<WORD>(number);
}

// Serves a single run: Run moves the collected resources out.
class ScriptCompiler {
public:
    ScriptCompiler(TokenStream& in, const FileFinder& finder, const std::filesystem::path& folder)
        : in_(in), finder_(finder), folder_(folder) {}

    std::vector<CompiledResource> Run() {
        while (!in_.AtEnd()) Statement();
        for (CompiledResource& bundle : strings_.Bundles()) resources_.push_back(std::move(bundle));
        return std::move(resources_);
    }

private:
    void Statement() {
        // LANGUAGE and STRINGTABLE are tested before a name is read, so neither word can name a
        // resource.
        if (in_.TakeKeyword("LANGUAGE")) {
            const std::vector<DWORD> parts = in_.Numbers(2, "the language");
            // The primary language fills the low 10 bits and the sublanguage those above: LANGUAGE
            // 9, 1 gives 1 << 10 | 9 = 0x0409.
            language_ = static_cast<WORD>(parts[1] << 10 | parts[0]);
            return;
        }
        if (in_.TakeKeyword("STRINGTABLE")) {
            strings_.Parse(in_, language_);
            return;
        }
        const Token start = in_.Peek();
        const ResourceId name = ParseId(in_, "a resource's name");
        // A copy, taken before the keyword is consumed, for the faults and positions reported
        // further down.
        const Token keyword = in_.Peek();
        // Without this check such a keyword would reach the last branch below and be taken for a
        // user-defined type.
        for (const char* unsupported : kUnsupported) {
            if (keyword.IsKeyword(unsupported)) in_.Fail(keyword, keyword.text + " resources are not supported");
        }
        if (in_.TakeKeyword("DIALOG")) {
            Add(start, {kDialogType, name, kMoveablePureDiscardable, language_, ParseDialog(in_, keyword)});
        } else if (in_.TakeKeyword("VERSIONINFO")) {
            Add(start, {kVersionType, name, kNoMemoryFlags, language_, ParseVersionInfo(in_)});
        } else if (in_.TakeKeyword("ICON")) {
            // The image counter is passed by reference, so a second ICON statement goes on
            // numbering where the first stopped.
            for (CompiledResource& resource : IconResources(File(), name, language_, nextIconImage_, keyword.at))
                Add(start, std::move(resource));
        } else if (in_.TakeKeyword("BITMAP")) {
            Add(start, {kBitmapType, name, kMoveablePureDiscardable, language_, BitmapResource(File(), keyword.at)});
        } else {
            // No keyword matched, so the word or number is the type itself and the file's bytes
            // are stored unchanged.
            const ResourceId type = ParseId(in_, "a resource's type");
            Add(start, {type, name, kMoveablePureDiscardable, language_, File()});
        }
    }

    // The bytes of the file the statement names.
    std::vector<BYTE> File() {
        const Token at = in_.Peek();
        const std::string name = in_.String("the file's name");
        return ReadFileBytes(finder_.Find(name, folder_, true, at.at), at.at);
    }

    void Add(const Token& at, CompiledResource resource) {
        // The key is copied into the set before the resource is moved. Language is part of it, so
        // one type and name may appear once per language.
        if (!defined_.insert({resource.type, resource.name, resource.language}).second)
            in_.Fail(at, "the resource is defined twice");
        resources_.push_back(std::move(resource));
    }

    TokenStream& in_;
    const FileFinder& finder_;
    // One folder for the whole script: a file named by a statement in an included header is looked
    // up from here, not from the header's folder.
    std::filesystem::path folder_;
    WORD language_ = kEnglishUnitedStates;
    WORD nextIconImage_ = 1;
    StringTable strings_;
    std::vector<CompiledResource> resources_;
    // Type, name and language of what Add has accepted; string bundles do not pass through it.
    std::set<std::tuple<ResourceId, ResourceId, WORD>> defined_;
};

}  // namespace

std::vector<CompiledResource> CompileScript(TokenStream& in, const FileFinder& finder,
                                            const std::filesystem::path& scriptFolder) {
    return ScriptCompiler(in, finder, scriptFolder).Run();
}

}  // namespace vx::rc
