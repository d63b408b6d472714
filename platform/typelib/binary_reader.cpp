#include "typelib/binary_reader.h"

#include <algorithm>
#include <map>

#include "typelib/binary_file_view.h"
#include "typelib/model_check.h"
#include "typelib/standard_types.h"

namespace vx::typelib {
namespace {

using namespace binary;

class LibraryReader {
public:
    explicit LibraryReader(std::span<const std::uint8_t> bytes) : file_(bytes) {}

    std::optional<Library> Read();

private:
    void ReadImports();
    void ReadType(std::uint32_t index, TypeEntry& type);
    void ReadMembers(std::size_t at, std::uint32_t functions, std::uint32_t variables, TypeEntry& type);
    Function ReadFunction(std::size_t at, std::uint16_t size);
    Variable ReadVariable(std::size_t at, std::uint16_t size);
    std::vector<ImplementedType> ReadImplemented(const TypeEntry& type, std::int32_t data1, std::uint32_t count);
    TypeRef ReadTypeWord(std::uint32_t word);
    TypeName ReadHandle(std::int32_t handle);
    LONG ReadConstant(std::uint32_t word);
    // The help context and doc string that follow a record's fixed part, if it has them.
    void ReadOptional(std::size_t at, std::size_t optionalSize, DWORD& helpContext, std::string& doc);

    FileView file_;
    Library library_;
    std::map<std::int32_t, std::int32_t> importOfFile_;  // import file offset -> import index
};

std::optional<Library> LibraryReader::Read() {
    if (file_.Failed() || file_.Header(kHeaderMagic) != kMagic || file_.Header(kHeaderFormatVersion) != kFormatVersion)
        return std::nullopt;
    Library& lib = library_;
    lib.name = file_.Name(static_cast<std::int32_t>(file_.Header(kHeaderName)));
    lib.doc = file_.String(static_cast<std::int32_t>(file_.Header(kHeaderDocString)));
    lib.helpFile = file_.String(static_cast<std::int32_t>(file_.Header(kHeaderHelpFile)));
    lib.helpContext = file_.Header(kHeaderHelpContext);
    lib.libid = file_.Guid(static_cast<std::int32_t>(file_.Header(kHeaderLibraryGuid)));
    std::uint32_t version = file_.Header(kHeaderVersion);
    lib.majorVersion = static_cast<WORD>(version);
    lib.minorVersion = static_cast<WORD>(version >> 16);
    lib.lcid = file_.Header(kHeaderLibraryLocale);
    lib.syskind = static_cast<SYSKIND>(file_.Header(kHeaderSystemFlags) & kSystemKindMask);
    lib.flags = static_cast<WORD>(file_.Header(kHeaderLibraryFlags));
    ReadImports();

    // Handles of local types are record offsets, which name types once every name is known.
    if (file_.SegmentLength(kTypes) < std::size_t{file_.TypeCount()} * kTypeRecordSize) return std::nullopt;
    lib.types.resize(file_.TypeCount());
    for (std::uint32_t i = 0; i < file_.TypeCount() && !file_.Failed(); ++i) {
        if (file_.TypeOffset(i) != i * kTypeRecordSize) file_.Fail();
        lib.types[i].name = file_.Name(file_.I32(file_.InSegment(kTypes, i * kTypeRecordSize + kTypeName * 4, 4)));
    }
    for (std::uint32_t i = 0; i < file_.TypeCount() && !file_.Failed(); ++i) ReadType(i, lib.types[i]);

    if (!file_.EndsAtLastPart() || !IsDescribable(lib)) return std::nullopt;
    return std::move(library_);
}

void LibraryReader::ReadImports() {
    std::uint32_t length = file_.SegmentLength(kImportFiles);
    for (std::uint32_t offset = 0; offset < length && !file_.Failed();) {
        if (library_.imports.size() >= kMaxMembers) file_.Fail();
        std::size_t at = file_.InSegment(kImportFiles, offset, 14);
        Import import;
        import.libid = file_.Guid(file_.I32(at));
        import.majorVersion = file_.U16(at + 8);
        import.minorVersion = file_.U16(at + 10);
        std::uint32_t nameLength = file_.U16(at + 12) >> 2;
        file_.InSegment(kImportFiles, std::int64_t{offset} + 14, nameLength);
        importOfFile_[static_cast<std::int32_t>(offset)] = static_cast<std::int32_t>(library_.imports.size());
        library_.imports.push_back(import);
        offset = (offset + 14 + nameLength + 3) & ~3u;
    }
}

TypeName LibraryReader::ReadHandle(std::int32_t handle) {
    if (handle < 0) {
        file_.Fail();
        return {};
    }
    if ((handle & kImportHandleBit) == 0) {
        auto index = static_cast<std::uint32_t>(handle) / kTypeRecordSize;
        if (handle % kTypeRecordSize != 0 || index >= library_.types.size()) {
            file_.Fail();
            return {};
        }
        return {kThisLibrary, library_.types[index].name};
    }
    std::size_t at = file_.InSegment(kImports, handle & ~kImportHandleBit, kImportSize);
    bool byGuid = file_.U8(at + 2) == kImportByGuid;
    auto import = importOfFile_.find(file_.I32(at + 4));
    std::int32_t target = file_.I32(at + 8);
    const ImportRecord* record = import == importOfFile_.end() ? nullptr : FindImportRecord(library_.imports[import->second].libid);
    if (!record || file_.Failed()) {
        file_.Fail();
        return {};
    }
    GUID guid = byGuid ? file_.Guid(target) : GUID_NULL;
    auto key = std::find_if(record->types.begin(), record->types.end(), [&](const ImportedTypeKey& k) {
        return byGuid ? guid != GUID_NULL && k.guid == guid : k.guid == GUID_NULL && k.index == static_cast<std::uint32_t>(target);
    });
    if (key == record->types.end()) {
        file_.Fail();
        return {};
    }
    return {import->second, std::string(key->name)};
}

TypeRef LibraryReader::ReadTypeWord(std::uint32_t word) {
    TypeRef type;
    if (word & kBaseTypeBit) {
        type.vt = BaseTypeOf(word);
        return type;
    }
    // Each step either ends the chain or adds a pointer level, so the limit bounds the walk.
    auto offset = static_cast<std::int32_t>(word);
    while (!file_.Failed()) {
        std::size_t at = file_.InSegment(kTypeDescs, offset, kTypeDescSize);
        VARTYPE vt = file_.U16(at);
        std::int32_t target = file_.I32(at + 4);
        if (vt == VT_USERDEFINED) {
            type.vt = VT_USERDEFINED;
            type.target = ReadHandle(target);
            return type;
        }
        if (vt != VT_PTR || ++type.pointers > kMaxPointers) break;
        if (static_cast<std::uint32_t>(target) & kBaseTypeBit) {
            type.vt = BaseTypeOf(static_cast<std::uint32_t>(target));
            return type;
        }
        offset = target;
    }
    file_.Fail();
    return {};
}

LONG LibraryReader::ReadConstant(std::uint32_t word) {
    if (word & kBaseTypeBit) {
        if (ConstantTypeOf(word) != VT_I4) file_.Fail();
        return ConstantValueOf(word);
    }
    std::size_t at = file_.InSegment(kCustomData, static_cast<std::int32_t>(word), 6);
    if (file_.U16(at) != VT_I4) file_.Fail();
    return file_.I32(at + 2);
}

void LibraryReader::ReadOptional(std::size_t at, std::size_t optionalSize, DWORD& helpContext, std::string& doc) {
    if (optionalSize >= 4) helpContext = file_.U32(at);
    if (optionalSize >= 8) doc = file_.String(file_.I32(at + 4));
}

Function LibraryReader::ReadFunction(std::size_t at, std::uint16_t size) {
    Function f;
    f.result = ReadTypeWord(file_.U32(at + 4));
    f.flags = static_cast<WORD>(file_.U32(at + 8));
    f.invokeKind = InvokeKindOf(file_.U32(at + 16));
    std::uint16_t count = file_.U16(at + 20);
    std::size_t fixed = kFunctionFixedSize + std::size_t{count} * kParameterSize;
    if (size < fixed) {
        file_.Fail();
        return f;
    }
    ReadOptional(at + kFunctionFixedSize, size - fixed, f.helpContext, f.doc);
    for (std::size_t p = at + size - std::size_t{count} * kParameterSize; p < at + size && !file_.Failed(); p += kParameterSize) {
        Parameter param;
        param.type = ReadTypeWord(file_.U32(p));
        param.name = file_.Name(file_.I32(p + 4));
        param.flags = static_cast<USHORT>(file_.U32(p + 8));
        f.params.push_back(std::move(param));
    }
    return f;
}

Variable LibraryReader::ReadVariable(std::size_t at, std::uint16_t size) {
    Variable v;
    v.type = ReadTypeWord(file_.U32(at + 4));
    v.flags = static_cast<WORD>(file_.U32(at + 8));
    if (file_.U16(at + 12) == VAR_CONST) v.value = ReadConstant(file_.U32(at + 16));
    if (size < kVariableFixedSize) file_.Fail();
    else ReadOptional(at + kVariableFixedSize, size - kVariableFixedSize, v.helpContext, v.doc);
    return v;
}

void LibraryReader::ReadMembers(std::size_t at, std::uint32_t functions, std::uint32_t variables, TypeEntry& type) {
    std::uint32_t recordsSize = file_.U32(at);
    std::size_t records = at + 4;
    std::size_t count = std::size_t{functions} + variables;
    std::size_t ids = records + recordsSize;
    std::size_t names = ids + count * 4;
    std::size_t offsets = names + count * 4;
    file_.U32(offsets + count * 4 - 4);  // the arrays must be whole before they are walked
    for (std::size_t k = 0; k < count && !file_.Failed(); ++k) {
        std::uint32_t offset = file_.U32(offsets + k * 4);
        std::uint16_t size = file_.U16(records + offset);
        if (offset >= recordsSize || size > recordsSize - offset) {
            file_.Fail();
            return;
        }
        std::size_t record = records + offset;
        MEMBERID id = file_.I32(ids + k * 4);
        std::string name = file_.Name(file_.I32(names + k * 4));
        if (k < functions) {
            Function f = ReadFunction(record, size);
            f.memid = id;
            f.name = std::move(name);
            type.functions.push_back(std::move(f));
        } else {
            Variable v = ReadVariable(record, size);
            v.memid = id;
            v.name = std::move(name);
            type.variables.push_back(std::move(v));
        }
    }
}

std::vector<ImplementedType> LibraryReader::ReadImplemented(const TypeEntry& type, std::int32_t data1, std::uint32_t count) {
    std::vector<ImplementedType> implemented;
    if (count > kMaxMembers) file_.Fail();
    if (count == 0 || file_.Failed()) return implemented;
    if (type.kind != TKIND_COCLASS) {
        if (count != 1) file_.Fail();
        std::int32_t base = type.kind == TKIND_DISPATCH ? static_cast<std::int32_t>(file_.Header(kHeaderDispatch)) : data1;
        implemented.push_back({ReadHandle(base), 0});
        return implemented;
    }
    std::int32_t entry = data1;
    for (std::uint32_t i = 0; i < count && !file_.Failed(); ++i) {
        std::size_t at = file_.InSegment(kImplemented, entry, kImplementedSize);
        implemented.push_back({ReadHandle(file_.I32(at)), file_.I32(at + 4)});
        entry = file_.I32(at + 12);
    }
    return implemented;
}

void LibraryReader::ReadType(std::uint32_t index, TypeEntry& type) {
    std::size_t at = file_.InSegment(kTypes, index * kTypeRecordSize, kTypeRecordSize);
    auto word = [&](TypeWord w) { return file_.U32(at + static_cast<std::size_t>(w) * 4); };
    type.kind = static_cast<TYPEKIND>(word(kTypeKind) & kTypeKindMask);
    type.doc = file_.String(static_cast<std::int32_t>(word(kTypeDocString)));
    type.helpContext = word(kTypeHelpContext);
    type.guid = file_.Guid(static_cast<std::int32_t>(word(kTypeGuid)));
    type.flags = static_cast<WORD>(word(kTypeFlags));
    auto data1 = static_cast<std::int32_t>(word(kTypeData1));
    if (type.kind == TKIND_ALIAS) type.aliasOf = ReadTypeWord(static_cast<std::uint32_t>(data1));
    type.implemented = ReadImplemented(type, data1, word(kTypeImplemented) & 0xFFFF);
    std::uint32_t functions = word(kTypeElements) & 0xFFFF;
    std::uint32_t variables = word(kTypeElements) >> 16;
    if (functions > kMaxMembers || variables > kMaxMembers) file_.Fail();
    if (functions + variables > 0) ReadMembers(word(kTypeMembers), functions, variables, type);
}

}  // namespace

bool LooksLikeBinaryLibrary(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return false;
    std::uint32_t magic = 0;
    for (int i = 3; i >= 0; --i) magic = magic << 8 | bytes[static_cast<std::size_t>(i)];
    return magic == kMagic;
}

std::optional<Library> ReadBinaryLibrary(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeBinaryLibrary(bytes)) return std::nullopt;
    return LibraryReader(bytes).Read();
}

}  // namespace vx::typelib
