// Pictures as the media store them, and the storage-format error for damaged ones. The
// holder's side is StorePicture.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "com/unknown.h"
#include "com/variant.h"
#include "ole/picture.h"

class CPictureHolder;

namespace vx {

// The stream record's value: u8 format length, the format ("" for no picture), the file bytes.
std::vector<BYTE> EncodeStoredPicture(IPicture* picture);
// The picture a stream record holds, null for none. Throws CArchiveException naming
// `property` when the record or the picture file in it cannot be read, or the file is of
// another format than the record names.
ComPtr<IPictureDisp> DecodeStoredPicture(std::span<const BYTE> value, const char* property);

// The picture a property bag's Read gave (`hr`, `value`): nothing when the bag lacks the name
// (E_INVALIDARG), null for none. A bag that holds the name but no readable picture under it
// throws CArchiveException naming `property`.
std::optional<ComPtr<IPictureDisp>> PictureFromBagRead(HRESULT hr, const VARIANT& value, const char* property);

// A loaded picture into its holder. None becomes an empty picture object (kind 0): a stored
// set does not tell an empty holder from an uninitialised one, and an empty one is what the
// control's rules treat as "no picture of its own".
void StorePicture(CPictureHolder& holder, IPictureDisp* loaded);

}  // namespace vx
