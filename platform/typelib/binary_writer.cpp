/*
 * Serialises a library model into the bytes of a binary type library. Write first walks the
 * library and its types, which fills the string, name, GUID, reference and constant tables and
 * yields a record and a member block per type. Then it takes the finished tables as segments,
 * computes where each will lie, and emits header, type offsets, directory, segments and member
 * blocks. Records hold table offsets, so the order of Add calls decides the layout, and nothing
 * may be added once the segments are taken.
 */
#include "typelib/binary_writer.h"

#include <algorithm>

#include "typelib/binary_references.h"
#include "typelib/layout.h"

namespace vx::typelib {
namespace {

using namespace binary;

// The fixed words of one type and its member block, kept apart because the blocks lie after all
// the segments. The word kTypeMembers stays zero until Write knows the block's file offset.
struct TypeRecord {
    std::array<std::int32_t, kTypeWords> words{};
    SegmentBytes members;  // empty for a type without members
};

// Writes the tables in the order the library's parts are met: the library, then each type
// with its references and members, variables before functions, as the system's writer does
// when a compiler hands it the parts in that order.
class LibraryWriter {
public:
    explicit LibraryWriter(const Library& library)
        : library_(library),
          pointerSize_(PointerSize(library.syskind)),
          sizes_(library.syskind == SYS_WIN64 ? kDescriptionSizes64 : kDescriptionSizes32),
          references_(library, guids_, typeDescs_) {}

    std::vector<std::uint8_t> Write();

private:
    TypeRecord TypeRecordFor(const TypeEntry& type, std::size_t index);
    std::int32_t Implemented(const TypeEntry& type);
    SegmentBytes VariableRecord(const TypeEntry& type, const Variable& v, std::size_t index);
    SegmentBytes FunctionRecord(const TypeEntry& type, const Function& f, std::size_t index);
    SegmentBytes MemberBlock(const TypeEntry& type);
    std::int32_t Constant(LONG value);

    const Library& library_;
    WORD pointerSize_;
    DescriptionSizes sizes_;
    StringTable strings_;
    NameTable names_;
    GuidTable guids_;
    TypeDescTable typeDescs_;
    SegmentBytes implemented_;
    SegmentBytes customData_;
    References references_;
};

// Returns either the value encoded in the word itself or, when it does not fit, the offset of a
// custom data entry made of the type tag and the four value bytes. Equal large values are not
// merged; each gets its own entry.
std::int32_t LibraryWriter::Constant(LONG value) {
    if (FitsInline(value)) return static_cast<std::int32_t>(EncodeConstant(VT_I4, value));
    std::int32_t offset = customData_.Offset();
    customData_.U16(VT_I4);
    customData_.I32(value);
    customData_.Pad(static_cast<std::size_t>(offset), kMinPaddedEntry);
    return offset;
}

// The optional words of a member record: its help context, then its doc string.
void OptionalWords(SegmentBytes& record, DWORD helpContext, std::int32_t doc) {
    // A doc string brings the help context with it, even a zero one, so the doc string stays the
    // second optional word.
    if (helpContext == 0 && doc == kNone) return;
    record.U32(helpContext);
    if (doc != kNone) record.I32(doc);
}

// Has to agree with OptionalWords, since it is added to the record size written ahead of those
// words: 8 bytes with a doc string, 4 with a help context alone, otherwise 0.
std::uint16_t OptionalSize(DWORD helpContext, std::int32_t doc) {
    if (doc != kNone) return 8;
    return helpContext != 0 ? 4 : 0;
}

SegmentBytes LibraryWriter::VariableRecord(const TypeEntry& type, const Variable& v, std::size_t index) {
    std::uint32_t typeWord = references_.TypeWord(v.type);
    std::int32_t value = v.value ? Constant(*v.value) : 0;
    // The offset is not needed yet, but adding the name now fixes its place in the table;
    // MemberBlock asks again and gets the same offset.
    names_.Add(v.name);
    std::int32_t doc = strings_.Add(v.doc);
    // A value decides first, so a constant in a dispinterface is VAR_CONST, not VAR_DISPATCH.
    VARKIND kind = v.value ? VAR_CONST : type.kind == TKIND_DISPATCH ? VAR_DISPATCH : VAR_PERINSTANCE;
    // This is the size of the description in memory on the target system, not of this record, so
    // it uses the sizes chosen by syskind and adds one pointer description per level of
    // indirection.
    auto descriptionSize = sizes_.variable + sizes_.pointer * v.type.pointers + (v.value ? sizes_.constant : 0);

    SegmentBytes record;
    record.U16(static_cast<std::uint16_t>(kVariableFixedSize + OptionalSize(v.helpContext, doc)));
    record.U16(static_cast<std::uint16_t>(index));
    record.U32(typeWord);
    record.U32(v.flags);
    record.U16(static_cast<std::uint16_t>(kind));
    record.U16(static_cast<std::uint16_t>(descriptionSize));
    record.I32(value);
    OptionalWords(record, v.helpContext, doc);
    return record;
}

// Fills the tables in a fixed order: result type, parameter types, function name, parameter names,
// doc string. The resulting words are collected first because the record needs the sizes and the
// pointer count before its parameter list.
SegmentBytes LibraryWriter::FunctionRecord(const TypeEntry& type, const Function& f, std::size_t index) {
    std::uint32_t resultWord = references_.TypeWord(f.result);
    std::vector<std::uint32_t> paramWords;
    std::uint32_t pointers = f.result.pointers;
    for (const Parameter& p : f.params) {
        paramWords.push_back(references_.TypeWord(p.type));
        pointers += p.type.pointers;
    }
    names_.Add(f.name);
    std::vector<std::int32_t> paramNames;
    // An unnamed parameter yields kNone, which keeps paramNames in step with the parameters.
    for (const Parameter& p : f.params) paramNames.push_back(names_.Add(p.name));
    std::int32_t doc = strings_.Add(f.doc);
    bool dispatch = type.kind == TKIND_DISPATCH;
    // A dispinterface's methods are reached through Invoke; they count from 0 in its table,
    // whose size is theirs alone.
    auto tableOffset = dispatch ? static_cast<SHORT>(index * pointerSize_) : VirtualTableOffset(type, index, library_.syskind);
    auto descriptionSize = sizes_.function + sizes_.parameter * f.params.size() + sizes_.pointer * pointers;

    SegmentBytes record;
    // Counts every byte written below: 24 for the fixed fields, then the optional words, then 12
    // per parameter. With a doc string and two parameters that is 24 + 8 + 24 = 56.
    record.U16(static_cast<std::uint16_t>(kFunctionFixedSize + OptionalSize(f.helpContext, doc) +
                                          kParameterSize * f.params.size()));
    record.U16(static_cast<std::uint16_t>(index));
    record.U32(resultWord);
    record.U32(f.flags);
    record.U16(static_cast<std::uint16_t>(tableOffset));
    record.U16(static_cast<std::uint16_t>(descriptionSize));
    record.U32(EncodeFuncKind(dispatch ? FUNC_DISPATCH : FUNC_PUREVIRTUAL, f.invokeKind, CC_STDCALL));
    record.U16(static_cast<std::uint16_t>(f.params.size()));
    record.U16(0);
    OptionalWords(record, f.helpContext, doc);
    for (std::size_t i = 0; i < f.params.size(); ++i) {
        record.U32(paramWords[i]);
        record.I32(paramNames[i]);
        record.U32(f.params[i].flags);
    }
    return record;
}

// Builds the records and then lays them out as a byte count, the records, and three parallel
// arrays of member ids, name offsets and record offsets.
SegmentBytes LibraryWriter::MemberBlock(const TypeEntry& type) {
    std::vector<SegmentBytes> variables, functions;
    // Variables are built first so that their table entries come first, although the block below
    // lists functions first. Each kind numbers its records from 0.
    for (std::size_t i = 0; i < type.variables.size(); ++i) variables.push_back(VariableRecord(type, type.variables[i], i));
    for (std::size_t i = 0; i < type.functions.size(); ++i) functions.push_back(FunctionRecord(type, type.functions[i], i));

    SegmentBytes records;
    std::vector<std::int32_t> ids, nameOffsets, recordOffsets;
    auto add = [&](const SegmentBytes& record, MEMBERID id, const std::string& name) {
        // Offsets count from the first record, not from the block's start: a 24-byte function
        // followed by a 20-byte variable gives 0 and 24, and the block's leading count is 44.
        recordOffsets.push_back(records.Offset());
        records.Append(record);
        ids.push_back(id);
        nameOffsets.push_back(names_.Add(name));
    };
    for (std::size_t i = 0; i < functions.size(); ++i) add(functions[i], type.functions[i].memid, type.functions[i].name);
    for (std::size_t i = 0; i < variables.size(); ++i) add(variables[i], type.variables[i].memid, type.variables[i].name);

    SegmentBytes block;
    // A type without members gets no block at all, not even a zero count.
    if (ids.empty()) return block;
    block.I32(records.Offset());
    block.Append(records);
    for (const auto* list : {&ids, &nameOffsets, &recordOffsets})
        for (std::int32_t word : *list) block.I32(word);
    return block;
}

// Gives the type record's word for what the type is built on: kNone for nothing, the base's handle
// for an interface, or the offset of the first entry of a linked list for a coclass.
std::int32_t LibraryWriter::Implemented(const TypeEntry& type) {
    if (type.implemented.empty()) return kNone;
    // A dispinterface names no base here: the system would list the base's methods as its
    // own. Its IDispatch is the library's, in the header.
    if (type.kind == TKIND_DISPATCH) {
        // Called for its effect alone: it notes IDispatch for the header and creates the import
        // entry if one is needed.
        references_.Handle(type.implemented.front().type);
        return kNone;
    }
    if (type.kind != TKIND_COCLASS) return references_.Handle(type.implemented.front().type);
    std::int32_t first = implemented_.Offset();
    for (std::size_t i = 0; i < type.implemented.size(); ++i) {
        std::int32_t offset = implemented_.Offset();
        implemented_.I32(references_.Handle(type.implemented[i].type));
        implemented_.I32(type.implemented[i].flags);
        implemented_.I32(kNone);
        // Each entry links to the next and the last holds kNone. This relies on the entries being
        // adjacent, which holds because resolving a handle writes nothing to implemented_. Three
        // interfaces starting at offset 0 link to 16, 32 and kNone.
        implemented_.I32(i + 1 < type.implemented.size() ? offset + static_cast<std::int32_t>(kImplementedSize) : kNone);
    }
    return first;
}

TypeRecord LibraryWriter::TypeRecordFor(const TypeEntry& type, std::size_t index) {
    TypeRecord record;
    auto& w = record.words;
    // The same formula as in References::Handle, so references made from other types meet this
    // record.
    auto handle = static_cast<std::int32_t>(index * kTypeRecordSize);
    w[kTypeName] = names_.Add(type.name, handle);
    // A null GUID is left out; otherwise all types without one would share a single entry that
    // identifies the first of them.
    w[kTypeGuid] = type.guid == GUID_NULL ? kNone : guids_.Add(type.guid, handle);
    w[kTypeDocString] = strings_.Add(type.doc);
    // The kind takes the low bits, the alignment sits above it and the type's index fills the high
    // half, so index 3 adds 0x30000.
    w[kTypeKind] = static_cast<std::int32_t>(static_cast<std::uint32_t>(type.kind) | kTypeKindReserved |
                                             std::uint32_t{Alignment(type, library_.syskind)} << kTypeAlignmentShift |
                                             index << 16);
    w[kTypeReserved4] = kTypeReserved4Value;
    w[kTypeFlags] = type.flags;
    w[kTypeHelpContext] = static_cast<std::int32_t>(type.helpContext);
    w[kTypeCustomData] = kNone;
    w[kTypeInstanceSize] = InstanceSize(type, library_.syskind);
    w[kTypeData2] = static_cast<std::int32_t>(index);
    w[kTypeReserved19] = kNone;
    // The same word has two meanings by kind: an alias stores the type word of its target, other
    // kinds what Implemented returns.
    w[kTypeData1] = type.kind == TKIND_ALIAS ? static_cast<std::int32_t>(references_.TypeWord(type.aliasOf)) : Implemented(type);

    // Outside a coclass at most one base counts. A dispinterface with a base still counts 1 here,
    // although Implemented returned kNone for it.
    std::size_t implemented = type.kind == TKIND_COCLASS ? type.implemented.size() : std::min<std::size_t>(type.implemented.size(), 1);
    // The system counts a dispinterface's methods from its table size, so it holds theirs only.
    std::size_t table = type.kind == TKIND_DISPATCH ? type.functions.size() * pointerSize_ : VirtualTableSize(type, library_.syskind);
    // Count in the low half, table size in bytes in the high half: a dispinterface with one base
    // and three methods on a system with 8-byte pointers gives 0x00180001.
    w[kTypeImplemented] = static_cast<std::int32_t>(implemented | table << 16);
    // Functions in the low half, variables in the high half: two functions and one variable give
    // 0x00010002.
    w[kTypeElements] = static_cast<std::int32_t>(type.functions.size() | type.variables.size() << 16);
    record.members = MemberBlock(type);
    return record;
}

std::vector<std::uint8_t> LibraryWriter::Write() {
    std::int32_t name = names_.Add(library_.name);
    std::int32_t libraryGuid = guids_.Add(library_.libid, kGuidOfLibrary);
    std::int32_t helpFile = strings_.Add(library_.helpFile);
    std::int32_t doc = strings_.Add(library_.doc);
    std::vector<TypeRecord> types;
    // Types are taken in index order, because a handle stands for a position in the types segment.
    for (std::size_t i = 0; i < library_.types.size(); ++i) types.push_back(TypeRecordFor(library_.types[i], i));

    std::array<SegmentBytes, kSegmentCount> segments;
    // Has to come before the GUID segments are taken, since it can still add GUIDs of imports that
    // nothing referred to.
    segments[kImportFiles] = references_.ImportFiles();
    segments[kImports] = references_.Imports();
    segments[kImplemented] = implemented_;
    segments[kGuidHash] = guids_.HashBytes();
    segments[kGuids] = guids_.Bytes();
    segments[kNameHash] = names_.HashBytes();
    segments[kNames] = names_.Bytes();
    segments[kStrings] = strings_.Bytes();
    segments[kTypeDescs] = typeDescs_.Bytes();
    segments[kCustomData] = customData_;

    std::array<std::int32_t, kSegmentCount> offsets{};
    std::array<std::size_t, kSegmentCount> lengths{};
    // The types segment is still empty here: its words wait for the member offsets, which depend
    // on this length. It is therefore computed from the record count.
    lengths[kTypes] = types.size() * kTypeRecordSize;
    for (int s = 0; s < kSegmentCount; ++s)
        if (s != kTypes) lengths[s] = segments[s].Data().size();
    std::size_t at = kHeaderWords * 4 + types.size() * 4 + kSegmentCount * kDirectoryEntrySize;
    for (Segment s : kSegmentOrder) {
        // An empty segment is marked kNone and takes no space, so the next one starts at the same
        // place.
        offsets[s] = lengths[s] ? static_cast<std::int32_t>(at) : kNone;
        at += lengths[s];
    }
    // Member blocks follow the last segment in type order. A type without members receives the
    // current position and does not advance it.
    for (TypeRecord& t : types) {
        t.words[kTypeMembers] = static_cast<std::int32_t>(at);
        at += t.members.Data().size();
    }
    // Runs after the loop above, so that the member offsets are in the words when they are turned
    // into bytes.
    for (const TypeRecord& t : types)
        for (std::int32_t word : t.words) segments[kTypes].I32(word);

    std::array<std::uint32_t, kHeaderWords> header{};
    header[kHeaderMagic] = kMagic;
    header[kHeaderFormatVersion] = kFormatVersion;
    header[kHeaderLibraryGuid] = static_cast<std::uint32_t>(libraryGuid);
    header[kHeaderLocale] = library_.lcid ? library_.lcid : kDefaultLocale;
    header[kHeaderLibraryLocale] = library_.lcid;
    header[kHeaderSystemFlags] = static_cast<std::uint32_t>(library_.syskind) | kSystemFlagsBase | (helpFile != kNone ? kHasHelpFile : 0);
    // Major version in the low half, minor in the high half: version 1.2 becomes 0x00020001.
    header[kHeaderVersion] = library_.majorVersion | static_cast<std::uint32_t>(library_.minorVersion) << 16;
    header[kHeaderLibraryFlags] = library_.flags;
    header[kHeaderTypeCount] = static_cast<std::uint32_t>(types.size());
    header[kHeaderDocString] = static_cast<std::uint32_t>(doc);
    header[kHeaderHelpContext] = library_.helpContext;
    header[kHeaderNameCount] = names_.Count();
    header[kHeaderNameCharacters] = names_.Characters();
    header[kHeaderName] = static_cast<std::uint32_t>(name);
    header[kHeaderHelpFile] = static_cast<std::uint32_t>(helpFile);
    header[kHeaderCustomData] = static_cast<std::uint32_t>(kNone);
    header[kHeaderReserved20] = 0x20;
    header[kHeaderReserved80] = 0x80;
    header[kHeaderDispatch] = static_cast<std::uint32_t>(references_.DispatchHandle());
    header[kHeaderImportCount] = references_.ImportCount();

    SegmentBytes file;
    // The parts must be emitted exactly as the offsets were computed: header, one offset per type,
    // directory, segments, member blocks. The directory runs by segment number, while the segments
    // themselves follow kSegmentOrder.
    for (std::uint32_t word : header) file.U32(word);
    for (std::size_t i = 0; i < types.size(); ++i) file.U32(static_cast<std::uint32_t>(i * kTypeRecordSize));
    for (int s = 0; s < kSegmentCount; ++s) {
        file.I32(offsets[s]);
        file.U32(static_cast<std::uint32_t>(lengths[s]));
        file.I32(kNone);
        file.U32(kDirectoryReserved);
    }
    for (Segment s : kSegmentOrder) file.Append(segments[s]);
    for (const TypeRecord& t : types) file.Append(t.members);
    return file.Data();
}

}  // namespace

// Each call uses a fresh writer, because Write adds to the tables and they are never cleared.
std::vector<std::uint8_t> WriteBinaryLibrary(const Library& library) { return LibraryWriter(library).Write(); }

}  // namespace vx::typelib
