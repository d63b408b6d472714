// The writer's side of type references: a model's TypeRef becomes a type word and a TypeName a
// type handle, adding the type descriptions, imports and import files they need. A name that
// resolves nowhere becomes the handle kNone, which no reader accepts.
#pragma once

#include "typelib/binary_tables.h"
#include "typelib/model.h"
#include "typelib/standard_types.h"

namespace vx::typelib::binary {

class References {
public:
    References(const Library& library, GuidTable& guids, TypeDescTable& typeDescs);

    std::int32_t Handle(const TypeName& name);
    std::uint32_t TypeWord(const TypeRef& type);
    // The handle of IDispatch if the library refers to it, else kNone.
    std::int32_t DispatchHandle() const { return dispatch_; }
    std::uint32_t ImportCount() const { return static_cast<std::uint32_t>(importKeys_.size()); }
    // The import files, once every reference is made: an import never referred to still
    // gets its GUID, after all the others.
    SegmentBytes ImportFiles();
    const SegmentBytes& Imports() const { return imports_; }

private:
    std::int32_t ImportHandle(const TypeName& name);
    std::int32_t ImportFileGuid(std::size_t import);

    const Library& library_;
    GuidTable& guids_;
    TypeDescTable& typeDescs_;
    std::vector<const ImportRecord*> records_;    // per import, null when not built in
    std::vector<std::int32_t> fileOffsets_;       // per import
    std::vector<std::int32_t> fileGuids_;         // per import, kNone until referred to
    std::vector<std::pair<std::int32_t, const ImportedTypeKey*>> importKeys_;  // per import entry
    SegmentBytes imports_;
    std::int32_t dispatch_ = kNone;
};

}  // namespace vx::typelib::binary
