#include "typelib/binary_writer.h"

#include <string_view>

#include "typelib/binary_format.h"

namespace vx::typelib {
namespace {

class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v) { Little(v, 2); }
    void U32(std::uint32_t v) { Little(v, 4); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Guid(const GUID& g) {
        U32(g.Data1);
        U16(g.Data2);
        U16(g.Data3);
        for (BYTE b : g.Data4) U8(b);
    }
    void Str(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    void Count(std::size_t n) { U32(static_cast<std::uint32_t>(n)); }

    void Type(const TypeRef& t) {
        U16(t.vt);
        U8(t.pointers);
        if (t.vt == VT_USERDEFINED) {
            I32(t.target.library);
            Str(t.target.name);
        }
    }

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Little(std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

void WriteVariable(ByteWriter& w, const Variable& v) {
    w.Str(v.name);
    w.Str(v.doc);
    w.U32(v.helpContext);
    w.I32(v.memid);
    w.U16(v.flags);
    w.Type(v.type);
    w.U8(v.value.has_value());
    w.I32(v.value.value_or(0));
}

void WriteFunction(ByteWriter& w, const Function& f) {
    w.Str(f.name);
    w.Str(f.doc);
    w.U32(f.helpContext);
    w.I32(f.memid);
    w.U16(f.flags);
    w.U8(static_cast<std::uint8_t>(f.invokeKind));
    w.Type(f.result);
    w.Count(f.params.size());
    for (const Parameter& p : f.params) {
        w.Str(p.name);
        w.Type(p.type);
        w.U16(p.flags);
    }
}

void WriteType(ByteWriter& w, const TypeEntry& t) {
    w.U8(static_cast<std::uint8_t>(t.kind));
    w.Str(t.name);
    w.Str(t.doc);
    w.U32(t.helpContext);
    w.Guid(t.guid);
    w.U16(t.flags);
    w.Type(t.aliasOf);
    w.Count(t.implemented.size());
    for (const ImplementedType& i : t.implemented) {
        w.I32(i.type.library);
        w.Str(i.type.name);
        w.I32(i.flags);
    }
    w.Count(t.variables.size());
    for (const Variable& v : t.variables) WriteVariable(w, v);
    w.Count(t.functions.size());
    for (const Function& f : t.functions) WriteFunction(w, f);
}

}  // namespace

std::vector<std::uint8_t> WriteBinaryLibrary(const Library& library) {
    ByteWriter w;
    for (std::uint8_t b : binary::kMagic) w.U8(b);
    w.U16(binary::kFormatVersion);
    w.U16(0);

    w.Str(library.name);
    w.Str(library.doc);
    w.Str(library.helpFile);
    w.U32(library.helpContext);
    w.Guid(library.libid);
    w.U16(library.majorVersion);
    w.U16(library.minorVersion);
    w.U32(library.lcid);
    w.U32(static_cast<std::uint32_t>(library.syskind));
    w.U16(library.flags);

    w.Count(library.imports.size());
    for (const Import& i : library.imports) {
        w.Guid(i.libid);
        w.U16(i.majorVersion);
        w.U16(i.minorVersion);
    }
    w.Count(library.types.size());
    for (const TypeEntry& t : library.types) WriteType(w, t);
    return w.Take();
}

}  // namespace vx::typelib
