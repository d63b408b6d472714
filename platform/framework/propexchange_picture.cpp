/*
 * Turns pictures into self-describing byte records and back, and sorts a property bag's answer
 * into absent, none, a picture or damage. Both loading paths report damage through Damaged, which
 * throws with the property's name, so a caller that gets a result can hand it to StorePicture.
 */
#include "framework/propexchange_picture.h"

#include <string_view>

#include "framework/archive_exception.h"
#include "framework/little_endian.h"
#include "framework/pictholder.h"
#include "gdi/image/image_format.h"

namespace vx {
namespace {

[[noreturn]] void Damaged(const char* property, HRESULT hr) {
    throw CArchiveException(CArchiveException::badSchema, property, hr);
}

}  // namespace

std::vector<BYTE> EncodeStoredPicture(IPicture* picture) {
    PictureFile file = PictureFileBytes(picture);
    LittleEndianWriter out(1 + file.format.size() + file.bytes.size());
    // The length takes one byte, so a format name can have at most 255 characters. A three-letter
    // name and 100 file bytes make a record of 1 + 3 + 100 = 104 bytes.
    out.U8(static_cast<BYTE>(file.format.size()));
    out.Bytes(std::span(reinterpret_cast<const BYTE*>(file.format.data()), file.format.size()));
    out.Bytes(file.bytes);
    return out.Take();
}

ComPtr<IPictureDisp> DecodeStoredPicture(std::span<const BYTE> value, const char* property) {
    LittleEndianReader in(value);
    std::span<const BYTE> format = in.Bytes(in.U8());
    std::span<const BYTE> bytes = in.Rest();
    // File bytes without a format name are damage; a record of a single zero byte is a valid "no
    // picture".
    if (!in.Ok() || (format.empty() && !bytes.empty())) Damaged(property, STG_E_DOCFILECORRUPT);
    if (format.empty()) return nullptr;
    std::string_view named(reinterpret_cast<const char*>(format.data()), format.size());
    // The name must match what the bytes themselves show, and a record naming "png" is refused
    // whatever its bytes are.
    if (named == "png" || named != ImageFormatName(DetectImageFormat(bytes))) Damaged(property, CTL_E_INVALIDPICTURE);
    ComPtr<IPicture> picture;
    HRESULT hr = LoadPictureFromBytes(bytes, picture.Put());
    if (FAILED(hr)) Damaged(property, hr);
    return picture.As<IPictureDisp>();
}

std::optional<ComPtr<IPictureDisp>> PictureFromBagRead(HRESULT hr, const VARIANT& value, const char* property) {
    // This one code means absent and must be tested before the general failure check, which would
    // throw for it.
    if (hr == E_INVALIDARG) return std::nullopt;
    if (FAILED(hr)) Damaged(property, hr);
    if (value.vt != VT_DISPATCH) Damaged(property, CTL_E_INVALIDPICTURE);
    // A filled optional holding null means a stored "none", as distinct from the empty optional
    // for an absent name.
    if (!value.pdispVal) return ComPtr<IPictureDisp>();
    ComPtr<IPicture> picture;
    if (FAILED(value.pdispVal->QueryInterface(uuidof<IPicture>(), picture.PutVoid())) || !picture)
        Damaged(property, CTL_E_INVALIDPICTURE);
    return picture.As<IPictureDisp>();
}

void StorePicture(CPictureHolder& holder, IPictureDisp* loaded) {
    if (loaded) holder.SetPictureDispatch(loaded);
    else holder.CreateEmpty();
}

}  // namespace vx
