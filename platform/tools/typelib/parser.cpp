/*
 * Parses a library source by recursive descent and collects the library and its class constants in
 * out_. Run reads the library's attributes and calls Item until the closing brace, and Item picks
 * the declaration by its keyword. A type declaration is parsed into local values and entered by
 * NewType only at its end, so it can refer to earlier types and imports but not to itself or to
 * later ones. Lookup searches the declared types and then imports_, whose order must match the
 * import list in the library. The first fault throws CompileError and ends the parse.
 */
#include "parser.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "attributes.h"
#include "lexer.h"
#include "typelib/standard_types.h"

namespace vx::tlbc {
namespace {

using namespace vx::typelib;

// Enumeration members without an id get the ids the original compiler gives them.
constexpr MEMBERID kFirstEnumMemberId = 0x40000000;

// Together with kMaxDword this lets an id be written as a signed or as an unsigned 32-bit number.
constexpr std::int64_t kMinDispId = INT32_MIN;
constexpr std::int64_t kMaxDword = 0xFFFFFFFFll;

struct BaseType {
    std::string_view name;
    VARTYPE vt;
};

// Names match by exact case. IUnknown and IDispatch are left out because ParseType treats them by
// their number of stars.
constexpr BaseType kBaseTypes[] = {
    {"short", VT_I2},     {"long", VT_I4},          {"int", VT_INT},     {"float", VT_R4},
    {"double", VT_R8},    {"BSTR", VT_BSTR},        {"VARIANT_BOOL", VT_BOOL}, {"VARIANT", VT_VARIANT},
    {"SCODE", VT_ERROR},  {"HRESULT", VT_HRESULT},  {"void", VT_VOID},   {"CURRENCY", VT_CY},
    {"DATE", VT_DATE},    {"BYTE", VT_UI1},         {"char", VT_I1},
};

// Good for one source only, as Run moves the result out of out_. The lexer holds a view, so the
// source text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view source) : lexer_(source) {}

    CompiledSource Run() {
        Attributes attrs = Attributes::Parse(lexer_);
        attrs.Allow({"uuid", "version", "lcid", "helpstring", "helpfile", "helpcontext", "control", "hidden",
                     "restricted"},
                    "a library");
        Token keyword = lexer_.Next();
        if (!keyword.Is("library")) throw CompileError(keyword.at, "'library' expected");
        Library& lib = out_.library;
        // Faults for a missing uuid point at the keyword, as there is no attribute to point at.
        lib.libid = RequireUuid(attrs, keyword, "library");
        lib.name = ExpectIdentifier("library name");
        ReadVersion(attrs);
        lib.lcid = static_cast<LCID>(attrs.Number("lcid", 0, kMaxDword).value_or(0));
        lib.doc = attrs.Text("helpstring").value_or("");
        lib.helpFile = attrs.Text("helpfile").value_or("");
        lib.helpContext = static_cast<DWORD>(attrs.Number("helpcontext", 0, kMaxDword).value_or(0));
        if (attrs.Has("control")) lib.flags |= LIBFLAG_FCONTROL;
        if (attrs.Has("hidden")) lib.flags |= LIBFLAG_FHIDDEN;
        if (attrs.Has("restricted")) lib.flags |= LIBFLAG_FRESTRICTED;

        Expect("{");
        while (!lexer_.Peek().Is("}")) {
            // Without this check Item would take the end of the source for a keyword and complain
            // about an empty name.
            if (lexer_.Peek().kind == Token::End) throw CompileError(lexer_.Peek().at, "'}' expected at the end of the library");
            Item();
        }
        Expect("}");
        // The semicolon is optional only here; the declarations inside the library require theirs.
        if (lexer_.Peek().Is(";")) lexer_.Next();
        Token end = lexer_.Next();
        if (end.kind != Token::End) throw CompileError(end.at, "nothing may follow the library");
        return std::move(out_);
    }

private:
    // ---- tokens

    Token Expect(std::string_view punct) {
        Token t = lexer_.Next();
        if (!t.Is(punct)) throw CompileError(t.at, "'" + std::string(punct) + "' expected");
        return t;
    }

    std::string ExpectIdentifier(std::string_view what) {
        Token t = lexer_.Next();
        if (t.kind != Token::Identifier) throw CompileError(t.at, std::string(what) + " expected");
        return t.text;
    }

    // Throws at the given token when the uuid is missing. A malformed one has already thrown in
    // Uuid, at the attribute.
    GUID RequireUuid(const Attributes& attrs, const Token& at, std::string_view what) {
        std::optional<GUID> guid = attrs.Uuid();
        if (!guid) throw CompileError(at.at, "a " + std::string(what) + " needs a uuid attribute");
        return *guid;
    }

    // "1.2" sets major 1 and minor 2. A version without a dot sets only the major number and
    // leaves the minor as it was.
    void ReadVersion(const Attributes& attrs) {
        const Attribute* v = attrs.Find("version");
        if (!v) return;
        std::string_view text = v->text;
        auto dot = text.find('.');
        // Succeeds only if the whole part is a number that fits a WORD. "1.2.3" fails because the
        // minor part "2.3" stops at its dot, and 65536 fails as out of range.
        auto number = [&](std::string_view part, WORD& out) {
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
            return error == std::errc() && end == part.data() + part.size() && !part.empty();
        };
        Library& lib = out_.library;
        bool ok = dot == std::string_view::npos
                      ? number(text, lib.majorVersion)
                      : number(text.substr(0, dot), lib.majorVersion) && number(text.substr(dot + 1), lib.minorVersion);
        if (!ok) throw CompileError(v->at, "version '" + v->text + "' is not major.minor");
    }

    // ---- library items

    void Item() {
        // Refers to the lexer's peeked token, so it must not be used once that token has been
        // consumed.
        const Token& first = lexer_.Peek();
        // These two are tried before attributes are read: importlib takes none, and typedef has
        // its list after the keyword.
        if (first.Is("importlib")) return ImportLib();
        if (first.Is("typedef")) return Typedef();
        Attributes attrs;
        if (first.Is("[")) attrs = Attributes::Parse(lexer_);
        Token keyword = lexer_.Next();
        if (keyword.Is("interface")) return InterfaceDecl(attrs, keyword);
        if (keyword.Is("dispinterface")) return DispInterfaceDecl(attrs, keyword);
        if (keyword.Is("coclass")) return CoClassDecl(attrs, keyword);
        if (keyword.Is("const")) return ConstDecl(attrs, keyword);
        throw CompileError(keyword.at, "'" + keyword.text +
                                           "' does not start a declaration (importlib, typedef, interface, "
                                           "dispinterface, coclass or const expected)");
    }

    void ImportLib() {
        lexer_.Next();
        Expect("(");
        Token file = lexer_.Next();
        if (file.kind != Token::String) throw CompileError(file.at, "importlib takes a quoted file name");
        Expect(")");
        Expect(";");
        std::shared_ptr<const Library> imported = FindBuiltInLibraryFile(file.text);
        if (!imported)
            throw CompileError(file.at, "cannot import '" + file.text + "': only stdole2.tlb (or stdole32.tlb) is known");
        // Compares pointers, so file names that lead to the same library object import it once.
        for (const auto& known : imports_)
            if (known == imported) return;
        // Both lists grow together. A TypeName holds an index into imports_, and that index must
        // name the same library in out_.library.imports.
        imports_.push_back(imported);
        out_.library.imports.push_back({imported->libid, imported->majorVersion, imported->minorVersion});
    }

    // Adds an entry with the attributes common to all types; callers fill in the rest. Use the
    // reference before the next NewType, which may move the entries. The uuid is optional here,
    // and declarations that need one have checked it with RequireUuid.
    TypeEntry& NewType(TYPEKIND kind, const std::string& name, const Attributes& attrs, SourcePosition at) {
        // Only this library's types are searched, so a declaration may reuse an imported name and
        // then hides it in Lookup.
        if (FindType(out_.library, name)) throw CompileError(at, "type '" + name + "' is declared twice");
        TypeEntry& t = out_.library.types.emplace_back();
        t.kind = kind;
        t.name = name;
        t.guid = attrs.Uuid().value_or(GUID{});
        t.doc = attrs.Text("helpstring").value_or("");
        t.helpContext = static_cast<DWORD>(attrs.Number("helpcontext", 0, kMaxDword).value_or(0));
        if (attrs.Has("hidden")) t.flags |= TYPEFLAG_FHIDDEN;
        if (attrs.Has("restricted")) t.flags |= TYPEFLAG_FRESTRICTED;
        return t;
    }

    void Typedef() {
        lexer_.Next();
        Attributes attrs;
        if (lexer_.Peek().Is("[")) attrs = Attributes::Parse(lexer_);
        // The enumeration checks its attributes itself, so that a fault names the right kind of
        // element.
        if (lexer_.Peek().Is("enum")) return EnumDecl(attrs);
        attrs.Allow({"uuid", "helpstring", "helpcontext", "hidden", "restricted"}, "an alias");
        TypeRef aliased = ParseType();
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "alias name expected");
        Expect(";");
        // The aliased type was resolved before this entry exists, so an alias cannot refer to
        // itself.
        NewType(TKIND_ALIAS, name.text, attrs, name.at).aliasOf = aliased;
    }

    // Values count up from 0 and go on from the last explicit one: A, B = 5, C gives 0, 5 and 6.
    // The type takes its name from the identifier after the closing brace.
    void EnumDecl(const Attributes& attrs) {
        attrs.Allow({"uuid", "helpstring", "helpcontext", "hidden", "restricted"}, "an enumeration");
        lexer_.Next();
        if (lexer_.Peek().kind == Token::Identifier) lexer_.Next();  // the C tag name plays no part
        Expect("{");
        std::vector<Variable> members;
        std::int64_t next = 0;
        while (!lexer_.Peek().Is("}")) {
            Attributes memberAttrs;
            if (lexer_.Peek().Is("[")) memberAttrs = Attributes::Parse(lexer_);
            memberAttrs.Allow({"helpstring", "helpcontext"}, "an enumeration member");
            Token name = lexer_.Next();
            if (name.kind != Token::Identifier) throw CompileError(name.at, "enumeration member name expected");
            if (std::any_of(members.begin(), members.end(), [&](const Variable& v) { return v.name == name.text; }))
                throw CompileError(name.at, "member '" + name.text + "' is declared twice");
            if (lexer_.Peek().Is("=")) {
                lexer_.Next();
                // Taken before the literal is read, so that the fault points at a leading '-'.
                SourcePosition at = lexer_.Peek().at;
                next = ParseIntegerLiteral(lexer_);
                // Only signed values pass: 0xFFFFFFFF is read as 4294967295 and rejected, while -1
                // is accepted.
                if (next < INT32_MIN || next > INT32_MAX)
                    throw CompileError(at, "value of '" + name.text + "' does not fit a long");
            }
            Variable v;
            v.name = name.text;
            v.doc = memberAttrs.Text("helpstring").value_or("");
            v.helpContext = static_cast<DWORD>(memberAttrs.Number("helpcontext", 0, kMaxDword).value_or(0));
            // The id follows the member's position and not its value. The size is read before the
            // push, so the first member gets 0x40000000 and the second 0x40000001.
            v.memid = kFirstEnumMemberId + static_cast<MEMBERID>(members.size());
            v.type.vt = VT_I4;
            v.value = static_cast<LONG>(next);
            members.push_back(std::move(v));
            ++next;
            // A comma may stand before the closing brace, because the loop condition looks for the
            // brace again.
            if (!lexer_.Peek().Is(",")) break;
            lexer_.Next();
        }
        Expect("}");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "enumeration name expected after '}'");
        Expect(";");
        NewType(TKIND_ENUM, name.text, attrs, name.at).variables = std::move(members);
    }

    void InterfaceDecl(const Attributes& attrs, const Token& keyword) {
        attrs.Allow({"uuid", "helpstring", "helpcontext", "hidden", "restricted"}, "an interface");
        GUID iid = RequireUuid(attrs, keyword, "interface");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "interface name expected");
        std::optional<TypeName> base;
        if (lexer_.Peek().Is(":")) {
            lexer_.Next();
            Token baseName = lexer_.Next();
            // The base must be declared or imported before this point, and it must be an
            // interface; a dispinterface is refused.
            base = ResolveKind(baseName, TKIND_INTERFACE, "an interface");
        }
        Expect("{");
        const Token& body = lexer_.Peek();
        if (!body.Is("}"))
            throw CompileError(body.at, "interfaces are declared without members here; describe members in a dispinterface");
        lexer_.Next();
        Expect(";");
        TypeEntry& t = NewType(TKIND_INTERFACE, name.text, attrs, name.at);
        t.guid = iid;
        // The base is kept as the sole implemented type, so an interface without one has an empty
        // list.
        if (base) t.implemented.push_back({*base, 0});
    }

    void DispInterfaceDecl(const Attributes& attrs, const Token& keyword) {
        attrs.Allow({"uuid", "helpstring", "helpcontext", "hidden", "restricted"}, "a dispinterface");
        GUID iid = RequireUuid(attrs, keyword, "dispinterface");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "dispinterface name expected");
        // Looks IDispatch up like a name in the source, so an import or an earlier declaration
        // must supply it. If it is unknown, the fault appears at the dispinterface's name.
        TypeName dispatch = ResolveKind(Token{Token::Identifier, "IDispatch", name.at}, TKIND_INTERFACE, "an interface");
        Expect("{");
        // Shared by both sections, so a property and a method cannot have the same id or the same
        // name.
        std::map<MEMBERID, std::string> ids;
        std::vector<Variable> properties;
        std::vector<Function> methods;
        // Both section headings are required, in this order, though either section may be empty.
        // Members are recognised by their '[', as each needs an id attribute.
        ExpectSection("properties");
        while (lexer_.Peek().Is("[")) properties.push_back(Property(ids));
        ExpectSection("methods");
        while (lexer_.Peek().Is("[")) methods.push_back(Method(ids));
        Expect("}");
        Expect(";");
        TypeEntry& t = NewType(TKIND_DISPATCH, name.text, attrs, name.at);
        t.guid = iid;
        t.flags |= TYPEFLAG_FDISPATCHABLE;
        t.implemented.push_back({dispatch, 0});
        t.variables = std::move(properties);
        t.functions = std::move(methods);
    }

    void ExpectSection(std::string_view section) {
        Token t = lexer_.Next();
        if (!t.Is(section)) throw CompileError(t.at, "'" + std::string(section) + ":' expected");
        Expect(":");
    }

    // Returns the member's id and records it with the name in ids, which must be the one map for
    // the whole dispinterface.
    MEMBERID MemberId(const Attributes& attrs, const Token& name, std::map<MEMBERID, std::string>& ids) {
        std::optional<std::int64_t> id = attrs.Number("id", kMinDispId, kMaxDword);
        if (!id) throw CompileError(name.at, "'" + name.text + "' needs an id attribute");
        // Going through 32 unsigned bits makes 0xFFFFFFFF and -1 the same id, -1, so using both is
        // reported as a duplicate.
        auto memid = static_cast<MEMBERID>(static_cast<std::uint32_t>(*id));
        // The map is keyed by id, so names need a search. It runs before the insertion, so a
        // member repeated with the same id is reported by its name.
        for (const auto& [known, owner] : ids)
            if (owner == name.text) throw CompileError(name.at, "member '" + name.text + "' is declared twice");
        // When the id is taken, emplace leaves the map unchanged and returns the earlier entry,
        // whose name goes into the message. Find cannot return null there, as Number has already
        // found the attribute.
        auto [it, added] = ids.emplace(memid, name.text);
        if (!added)
            throw CompileError(attrs.Find("id")->at, "id " + std::to_string(memid) + " is already used by '" + it->second + "'");
        return memid;
    }

    Variable Property(std::map<MEMBERID, std::string>& ids) {
        Attributes attrs = Attributes::Parse(lexer_);
        attrs.Allow({"id", "helpstring", "helpcontext", "hidden", "bindable", "requestedit", "displaybind",
                     "defaultbind", "readonly", "restricted", "nonbrowsable"},
                    "a property");
        SourcePosition typeAt = lexer_.Peek().at;
        TypeRef type = ParseType();
        // Only plain void is refused; void with a star passes.
        if (type.vt == VT_VOID && type.pointers == 0) throw CompileError(typeAt, "a property cannot be void");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "property name expected");
        Expect(";");
        Variable v;
        v.name = name.text;
        v.memid = MemberId(attrs, name, ids);
        v.doc = attrs.Text("helpstring").value_or("");
        v.helpContext = static_cast<DWORD>(attrs.Number("helpcontext", 0, kMaxDword).value_or(0));
        v.type = type;
        // Covers the attributes allowed above that take no argument. One that is added to the
        // Allow list but not here would be accepted and then have no effect.
        static constexpr std::pair<std::string_view, WORD> kFlags[] = {
            {"readonly", VARFLAG_FREADONLY},       {"bindable", VARFLAG_FBINDABLE},
            {"requestedit", VARFLAG_FREQUESTEDIT}, {"displaybind", VARFLAG_FDISPLAYBIND},
            {"defaultbind", VARFLAG_FDEFAULTBIND}, {"hidden", VARFLAG_FHIDDEN},
            {"restricted", VARFLAG_FRESTRICTED},   {"nonbrowsable", VARFLAG_FNONBROWSABLE},
        };
        for (const auto& [attr, flag] : kFlags)
            if (attrs.Has(attr)) v.flags |= flag;
        return v;
    }

    Function Method(std::map<MEMBERID, std::string>& ids) {
        Attributes attrs = Attributes::Parse(lexer_);
        attrs.Allow({"id", "helpstring", "helpcontext", "hidden", "restricted", "nonbrowsable"}, "a method");
        Function f;
        f.result = ParseType();
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "method name expected");
        f.name = name.text;
        f.memid = MemberId(attrs, name, ids);
        f.doc = attrs.Text("helpstring").value_or("");
        f.helpContext = static_cast<DWORD>(attrs.Number("helpcontext", 0, kMaxDword).value_or(0));
        if (attrs.Has("hidden")) f.flags |= FUNCFLAG_FHIDDEN;
        if (attrs.Has("restricted")) f.flags |= FUNCFLAG_FRESTRICTED;
        if (attrs.Has("nonbrowsable")) f.flags |= FUNCFLAG_FNONBROWSABLE;
        Expect("(");
        // "(void)" and "()" both give an empty parameter list.
        if (lexer_.Peek().Is("void")) {
            lexer_.Next();
        } else {
            while (!lexer_.Peek().Is(")")) {
                // The method is passed while still being filled, so that the new name can be
                // compared with the parameters before it.
                f.params.push_back(ParseParameter(f));
                if (!lexer_.Peek().Is(",")) break;
                lexer_.Next();
            }
        }
        Expect(")");
        Expect(";");
        return f;
    }

    Parameter ParseParameter(const Function& f) {
        Attributes attrs;
        if (lexer_.Peek().Is("[")) attrs = Attributes::Parse(lexer_);
        attrs.Allow({"in", "out"}, "a parameter");
        Parameter p;
        SourcePosition typeAt = lexer_.Peek().at;
        p.type = ParseType();
        if (p.type.vt == VT_VOID && p.type.pointers == 0) throw CompileError(typeAt, "a parameter cannot be void");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "parameter name expected");
        if (std::any_of(f.params.begin(), f.params.end(), [&](const Parameter& q) { return q.name == name.text; }))
            throw CompileError(name.at, "parameter '" + name.text + "' is declared twice");
        p.name = name.text;
        // Counts the pointers left after ParseType. "[out] long* x" passes, but "[out] IDispatch*
        // x" fails, because that star is already part of VT_DISPATCH; it takes "IDispatch**".
        if (attrs.Has("out") && p.type.pointers == 0)
            throw CompileError(name.at, "[out] parameter '" + name.text + "' must be passed by reference");
        // An unmarked parameter is an input, as in the classic compilers.
        p.flags = attrs.Has("out") ? PARAMFLAG_FOUT : PARAMFLAG_NONE;
        // Only "[out]" alone leaves the input flag off; "[in, out]" sets both flags.
        if (attrs.Has("in") || !attrs.Has("out")) p.flags |= PARAMFLAG_FIN;
        return p;
    }

    void CoClassDecl(const Attributes& attrs, const Token& keyword) {
        attrs.Allow({"uuid", "helpstring", "helpcontext", "hidden", "restricted", "control", "noncreatable"},
                    "a coclass");
        GUID clsid = RequireUuid(attrs, keyword, "coclass");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "coclass name expected");
        Expect("{");
        std::vector<ImplementedType> implemented;
        while (!lexer_.Peek().Is("}")) {
            Attributes implAttrs;
            if (lexer_.Peek().Is("[")) implAttrs = Attributes::Parse(lexer_);
            implAttrs.Allow({"default", "source", "restricted"}, "an implemented interface");
            Token kind = lexer_.Next();
            if (!kind.Is("dispinterface") && !kind.Is("interface"))
                throw CompileError(kind.at, "'dispinterface' or 'interface' expected");
            Token implName = lexer_.Next();
            ImplementedType impl;
            // The keyword must agree with the declared kind of the type, so naming a dispinterface
            // after "interface" is a fault.
            impl.type = kind.Is("dispinterface") ? ResolveKind(implName, TKIND_DISPATCH, "a dispinterface")
                                                 : ResolveKind(implName, TKIND_INTERFACE, "an interface");
            if (implAttrs.Has("default")) impl.flags |= IMPLTYPEFLAG_FDEFAULT;
            if (implAttrs.Has("source")) impl.flags |= IMPLTYPEFLAG_FSOURCE;
            if (implAttrs.Has("restricted")) impl.flags |= IMPLTYPEFLAG_FRESTRICTED;
            implemented.push_back(std::move(impl));
            Expect(";");
        }
        Expect("}");
        Expect(";");
        TypeEntry& t = NewType(TKIND_COCLASS, name.text, attrs, name.at);
        t.guid = clsid;
        // A coclass can be created unless it says otherwise, so the attribute removes a default
        // instead of setting a flag.
        if (!attrs.Has("noncreatable")) t.flags |= TYPEFLAG_FCANCREATE;
        if (attrs.Has("control")) t.flags |= TYPEFLAG_FCONTROL;
        t.implemented = std::move(implemented);
    }

    // Adds a named class id to out_.classes and leaves the library's types untouched, so these
    // constants are not among the types written to the library.
    void ConstDecl(const Attributes& attrs, const Token& keyword) {
        attrs.Allow({"uuid"}, "a const declaration");
        Token type = lexer_.Next();
        if (!type.Is("CLSID")) throw CompileError(type.at, "only 'const CLSID' declarations are supported");
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "constant name expected");
        Expect(";");
        // Constants are compared only with each other, not with type names.
        for (const ClassConstant& c : out_.classes)
            if (c.name == name.text) throw CompileError(name.at, "constant '" + name.text + "' is declared twice");
        out_.classes.push_back({name.text, RequireUuid(attrs, keyword, "const CLSID")});
    }

    // ---- types

    TypeRef ParseType() {
        // Reads a name and its stars, looking at the base types first, so a declared type cannot
        // replace one of them. "BSTR*" gives VT_BSTR with one pointer. Plain void is accepted here
        // because methods may return it; properties and parameters refuse it themselves.
        Token name = lexer_.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "type expected");
        TypeRef t;
        auto base = std::find_if(std::begin(kBaseTypes), std::end(kBaseTypes),
                                 [&](const BaseType& b) { return b.name == name.text; });
        int stars = 0;
        while (lexer_.Peek().Is("*")) {
            lexer_.Next();
            ++stars;
        }
        if (base != std::end(kBaseTypes)) {
            t.vt = base->vt;
        } else if ((name.text == "IUnknown" || name.text == "IDispatch") && stars > 0) {
            // Interface pointers of the two base interfaces are automation types of their own.
            t.vt = name.text == "IUnknown" ? VT_UNKNOWN : VT_DISPATCH;
            // The automation type already stands for one star, so "IDispatch**" gives VT_DISPATCH
            // with one pointer.
            --stars;
        } else {
            // Also reached by IUnknown or IDispatch without a star, which are then looked up like
            // other type names.
            t.vt = VT_USERDEFINED;
            t.target = Resolve(name);
        }
        // Checked after the adjustment above, so "IUnknown***" still passes, with two pointers,
        // while "long***" does not.
        if (stars > 2) throw CompileError(name.at, "more than two levels of '*' are not supported");
        t.pointers = static_cast<std::uint8_t>(stars);
        return t;
    }

    // Declared types first, then the imported libraries in import order.
    std::optional<std::pair<TypeName, TYPEKIND>> Lookup(const std::string& name) const {
        if (auto local = FindType(out_.library, name))
            return std::make_pair(TypeName{kThisLibrary, name}, out_.library.types[*local].kind);
        // The first import that has the name wins, and its index becomes part of the TypeName.
        for (std::size_t i = 0; i < imports_.size(); ++i)
            if (auto found = FindType(*imports_[i], name))
                return std::make_pair(TypeName{static_cast<std::int32_t>(i), name}, imports_[i]->types[*found].kind);
        return std::nullopt;
    }

    TypeName Resolve(const Token& name) const {
        if (name.kind != Token::Identifier) throw CompileError(name.at, "type name expected");
        if (auto found = Lookup(name.text)) return found->first;
        std::string hint;
        // This search only improves the message. The type stays unknown until the source imports
        // the library.
        if (FindType(*StandardOleTypes(), name.text)) hint = " (it is in stdole2.tlb: add importlib(\"stdole2.tlb\"))";
        throw CompileError(name.at, "unknown type '" + name.text + "'" + hint);
    }

    TypeName ResolveKind(const Token& name, TYPEKIND kind, std::string_view what) const {
        TypeName resolved = Resolve(name);
        // Resolve throws for an unknown name, so the second lookup has a value to read.
        if (Lookup(name.text)->second != kind)
            throw CompileError(name.at, "'" + name.text + "' is not " + std::string(what));
        return resolved;
    }

    Lexer lexer_;
    CompiledSource out_;
    // Shared ownership keeps the imported libraries alive while their types are looked up. Entries
    // must not be reordered or removed, since type references hold their indexes.
    std::vector<std::shared_ptr<const Library>> imports_;
};

}  // namespace

CompiledSource ParseLibrarySource(std::string_view source) { return Parser(source).Run(); }

}  // namespace vx::tlbc
