/*
 * Turns the names and types a model refers to into file handles and type words, filling the import
 * and type description tables on the way. The constructor fixes where each import's file entry
 * will lie, so import entries can point there before ImportFiles writes them. TypeWord goes
 * through Handle for user-defined types, and Handle passes names from other libraries to
 * ImportHandle. GUIDs go into a table shared with the caller.
 */
#include "typelib/binary_references.h"

#include <algorithm>

namespace vx::typelib::binary {
namespace {

constexpr std::uint32_t kImportFileFixedSize = 14;

// Must equal what ImportFiles writes for one import: 14 bytes of fields, the name, and padding to
// a multiple of 4. An 11-character name gives 14 + 11 = 25, rounded up to 28; an import without a
// record has an empty name and takes 16.
std::int32_t ImportFileSize(std::string_view fileName) {
    return static_cast<std::int32_t>((kImportFileFixedSize + fileName.size() + 3) & ~std::size_t{3});
}

std::string_view FileNameOf(const ImportRecord* record) { return record ? record->fileName : std::string_view(); }

}  // namespace

References::References(const Library& library, GuidTable& guids, TypeDescTable& typeDescs)
    : library_(library), guids_(guids), typeDescs_(typeDescs) {
    std::int32_t offset = 0;
    for (const Import& import : library.imports) {
        const ImportRecord* record = FindImportRecord(import.libid);
        records_.push_back(record);
        fileOffsets_.push_back(offset);
        fileGuids_.push_back(kNone);
        offset += ImportFileSize(FileNameOf(record));
    }
}

std::int32_t References::Handle(const TypeName& name) {
    std::int32_t handle = kNone;
    if (name.library == kThisLibrary) {
        // The handle follows from the type's index alone, so a type can be referred to before its
        // own record is made.
        if (auto index = FindType(library_, name.name)) handle = static_cast<std::int32_t>(*index * kTypeRecordSize);
    } else {
        handle = ImportHandle(name);
    }
    if (name.name == "IDispatch" && dispatch_ == kNone) dispatch_ = handle;
    return handle;
}

std::int32_t References::ImportHandle(const TypeName& name) {
    if (name.library < 0 || static_cast<std::size_t>(name.library) >= records_.size()) return kNone;
    auto import = static_cast<std::size_t>(name.library);
    const ImportRecord* record = records_[import];
    if (!record) return kNone;
    auto key = std::find_if(record->types.begin(), record->types.end(),
                            [&](const ImportedTypeKey& k) { return k.name == name.name; });
    if (key == record->types.end()) return kNone;
    auto entry = std::find(importKeys_.begin(), importKeys_.end(), std::make_pair(name.library, &*key));
    // For a new key, entry is the end, so the same sum gives the offset of the entry about to be
    // appended: with two entries stored, 2 * kImportSize.
    std::int32_t offset = static_cast<std::int32_t>((entry - importKeys_.begin()) * kImportSize);
    if (entry != importKeys_.end()) return offset | kImportHandleBit;

    ImportFileGuid(import);
    bool byGuid = key->guid != GUID_NULL;
    std::int32_t target = byGuid ? guids_.Add(key->guid, offset | kImportHandleBit) : static_cast<std::int32_t>(key->index);
    imports_.U16(static_cast<std::uint16_t>(importKeys_.size()));
    imports_.U8(byGuid ? kImportByGuid : 0);
    imports_.U8(static_cast<std::uint8_t>(key->kind));
    imports_.I32(fileOffsets_[import]);
    imports_.I32(target);
    importKeys_.emplace_back(name.library, &*key);
    return offset | kImportHandleBit;
}

std::int32_t References::ImportFileGuid(std::size_t import) {
    if (fileGuids_[import] == kNone) fileGuids_[import] = guids_.Add(library_.imports[import].libid, kGuidOfImportFile);
    return fileGuids_[import];
}

std::uint32_t References::TypeWord(const TypeRef& type) {
    if (type.vt != VT_USERDEFINED && type.pointers == 0) return EncodeBaseType(type.vt);
    bool described = type.vt == VT_USERDEFINED;
    std::int32_t word = described ? typeDescs_.Add(VT_USERDEFINED, kDescribedPointee, Handle(type.target))
                                  : static_cast<std::int32_t>(EncodeBaseType(type.vt));
    // Builds from the innermost pointer outwards. For VT_I4 with two pointers the first
    // description names the base type and the second holds the first one's offset; in an empty
    // table they lie at 0 and 8, and the word returned is 8.
    for (int level = 0; level < type.pointers; ++level) {
        word = described ? typeDescs_.Add(VT_PTR, kDescribedPointee, word)
                         : typeDescs_.Add(VT_PTR, static_cast<std::uint16_t>(kBasePointee | type.vt), word);
        described = true;
    }
    return static_cast<std::uint32_t>(word);
}

SegmentBytes References::ImportFiles() {
    SegmentBytes files;
    for (std::size_t i = 0; i < library_.imports.size(); ++i) {
        const Import& import = library_.imports[i];
        std::string_view fileName = FileNameOf(records_[i]);
        std::size_t start = static_cast<std::size_t>(files.Offset());
        files.I32(ImportFileGuid(i));
        files.U32(records_[i] ? records_[i]->lcid : 0);
        files.U16(import.majorVersion);
        files.U16(import.minorVersion);
        // The length sits above the two low bits, which hold 1: 11 characters give 45.
        files.U16(static_cast<std::uint16_t>(fileName.size() * 4 + 1));
        files.Text(fileName);
        files.Pad(start);
    }
    return files;
}

}  // namespace vx::typelib::binary
