#include "typelib/binary_reader.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "typelib/binary_format.h"

namespace vx::typelib {
namespace {

// Reads little-endian fields; the first read past the end marks the reader failed, and every
// later read then yields zeros, so parsing code checks once at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }
    void Fail() { failed_ = true; }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t U32() { return Little(4); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    GUID Guid() {
        GUID g{};
        g.Data1 = U32();
        g.Data2 = U16();
        g.Data3 = U16();
        for (BYTE& b : g.Data4) b = U8();
        return g;
    }

    std::string Str() {
        std::uint32_t length = U32();
        if (length > binary::kMaxStringLength || !Has(length)) {
            Fail();
            return {};
        }
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    // A list length; each element takes at least one byte, so a count beyond what is left is
    // damage, caught before anything is allocated for it.
    std::uint32_t Count() {
        std::uint32_t n = U32();
        if (n > binary::kMaxMembers || !Has(n)) {
            Fail();
            return 0;
        }
        return n;
    }

private:
    bool Has(std::size_t n) const { return !failed_ && bytes_.size() - pos_ >= n; }

    std::uint32_t Little(int size) {
        if (!Has(static_cast<std::size_t>(size))) {
            Fail();
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += static_cast<std::size_t>(size);
        return v;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

TypeRef ReadType(ByteReader& r) {
    TypeRef t;
    t.vt = r.U16();
    t.pointers = r.U8();
    if (t.vt == VT_USERDEFINED) {
        t.target.library = r.I32();
        t.target.name = r.Str();
    }
    return t;
}

Variable ReadVariable(ByteReader& r) {
    Variable v;
    v.name = r.Str();
    v.doc = r.Str();
    v.helpContext = r.U32();
    v.memid = r.I32();
    v.flags = r.U16();
    v.type = ReadType(r);
    bool hasValue = r.U8() != 0;
    LONG value = r.I32();
    if (hasValue) v.value = value;
    return v;
}

Function ReadFunction(ByteReader& r) {
    Function f;
    f.name = r.Str();
    f.doc = r.Str();
    f.helpContext = r.U32();
    f.memid = r.I32();
    f.flags = r.U16();
    f.invokeKind = static_cast<INVOKEKIND>(r.U8());
    f.result = ReadType(r);
    std::uint32_t count = r.Count();
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
        Parameter p;
        p.name = r.Str();
        p.type = ReadType(r);
        p.flags = r.U16();
        f.params.push_back(std::move(p));
    }
    return f;
}

TypeEntry ReadTypeEntry(ByteReader& r) {
    TypeEntry t;
    t.kind = static_cast<TYPEKIND>(r.U8());
    t.name = r.Str();
    t.doc = r.Str();
    t.helpContext = r.U32();
    t.guid = r.Guid();
    t.flags = r.U16();
    t.aliasOf = ReadType(r);
    std::uint32_t count = r.Count();
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
        ImplementedType impl;
        impl.type.library = r.I32();
        impl.type.name = r.Str();
        impl.flags = r.I32();
        t.implemented.push_back(std::move(impl));
    }
    count = r.Count();
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) t.variables.push_back(ReadVariable(r));
    count = r.Count();
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) t.functions.push_back(ReadFunction(r));
    return t;
}

// The checks that make a read model safe to describe.
class Validator {
public:
    explicit Validator(const Library& library) : library_(library) {
        for (const TypeEntry& t : library.types) localNames_.insert(t.name);
    }

    bool Valid() const {
        if (library_.syskind < SYS_WIN16 || library_.syskind > SYS_WIN64) return false;
        return std::all_of(library_.types.begin(), library_.types.end(),
                           [this](const TypeEntry& t) { return ValidType(t); });
    }

private:
    bool ValidName(const TypeName& n) const {
        if (n.library == kThisLibrary) return localNames_.contains(n.name);
        return n.library >= 0 && static_cast<std::size_t>(n.library) < library_.imports.size() && !n.name.empty();
    }

    bool ValidRef(const TypeRef& t) const {
        if (t.pointers > binary::kMaxPointers) return false;
        if (t.vt == VT_USERDEFINED) return ValidName(t.target);
        // Plain automation types; VT_PTR is expressed by `pointers`, arrays are not described.
        return t.vt >= VT_I2 && t.vt <= VT_HRESULT && t.vt != 15;
    }

    bool ValidType(const TypeEntry& t) const {
        switch (t.kind) {
        case TKIND_ENUM:
        case TKIND_INTERFACE:
        case TKIND_DISPATCH:
        case TKIND_COCLASS:
        case TKIND_ALIAS:
            break;
        default:
            return false;
        }
        if (t.kind == TKIND_ALIAS ? !ValidRef(t.aliasOf) : t.aliasOf.vt != VT_EMPTY) return false;
        for (const ImplementedType& i : t.implemented)
            if (!ValidName(i.type)) return false;
        for (const Variable& v : t.variables)
            if (!ValidRef(v.type) || (t.kind == TKIND_ENUM && !v.value)) return false;
        for (const Function& f : t.functions) {
            if (!ValidRef(f.result)) return false;
            if (f.invokeKind != INVOKE_FUNC && f.invokeKind != INVOKE_PROPERTYGET &&
                f.invokeKind != INVOKE_PROPERTYPUT && f.invokeKind != INVOKE_PROPERTYPUTREF)
                return false;
            for (const Parameter& p : f.params)
                if (!ValidRef(p.type)) return false;
        }
        return true;
    }

    const Library& library_;
    std::unordered_set<std::string_view> localNames_;
};

}  // namespace

bool LooksLikeBinaryLibrary(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= binary::kMagic.size() && std::equal(binary::kMagic.begin(), binary::kMagic.end(), bytes.begin());
}

std::optional<Library> ReadBinaryLibrary(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeBinaryLibrary(bytes)) return std::nullopt;
    ByteReader r(bytes.subspan(binary::kMagic.size()));
    if (r.U16() != binary::kFormatVersion || r.U16() != 0) return std::nullopt;

    Library lib;
    lib.name = r.Str();
    lib.doc = r.Str();
    lib.helpFile = r.Str();
    lib.helpContext = r.U32();
    lib.libid = r.Guid();
    lib.majorVersion = r.U16();
    lib.minorVersion = r.U16();
    lib.lcid = r.U32();
    lib.syskind = static_cast<SYSKIND>(r.U32());
    lib.flags = r.U16();

    std::uint32_t count = r.Count();
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
        Import imp;
        imp.libid = r.Guid();
        imp.majorVersion = r.U16();
        imp.minorVersion = r.U16();
        lib.imports.push_back(imp);
    }
    count = r.Count();
    for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) lib.types.push_back(ReadTypeEntry(r));

    if (r.Failed() || !r.AtEnd() || !Validator(lib).Valid()) return std::nullopt;
    return lib;
}

}  // namespace vx::typelib
