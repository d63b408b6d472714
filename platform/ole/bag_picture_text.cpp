/*
 * Writes a picture as its format name, a colon and base64 data, and reads such text back by
 * decoding the data, checking its real format and loading it.
 */
#include "ole/bag_picture_text.h"

#include <array>

#include "com/unknown.h"
#include "gdi/image/image_format.h"
#include "ole/base64.h"

namespace vx {
namespace {

// These must equal the names ImageFormatName gives, since the two are compared below.
constexpr std::array<std::string_view, 4> kFormats = {"bmp", "ico", "wmf", "emf"};
constexpr std::string_view kNone = "none";

}  // namespace

std::string FormatPictureText(IPicture* picture) {
    PictureFile file = PictureFileBytes(picture);
    if (file.format.empty()) return std::string(kNone);
    return file.format + ":" + EncodeBase64(file.bytes);
}

HRESULT ParsePictureText(std::string_view text, IPictureDisp** picture) {
    *picture = nullptr;
    if (text == kNone) return S_OK;
    std::size_t colon = text.find(':');
    std::string_view format = text.substr(0, colon);
    bool known = false;
    for (std::string_view name : kFormats) known |= name == format;
    // Without a colon `format` is the whole text, so a bare "bmp" would pass as known.
    if (colon == std::string_view::npos || !known) return DISP_E_TYPEMISMATCH;

    std::optional<std::vector<BYTE>> bytes = DecodeBase64(text.substr(colon + 1));
    if (!bytes || ImageFormatName(DetectImageFormat(*bytes)) != format) return CTL_E_INVALIDPICTURE;
    ComPtr<IPicture> loaded;
    HRESULT hr = LoadPictureFromBytes(*bytes, loaded.Put());
    if (FAILED(hr)) return CTL_E_INVALIDPICTURE;
    // The caller receives its own reference; `loaded` drops its one on return.
    return loaded->QueryInterface(uuidof<IPictureDisp>(), reinterpret_cast<void**>(picture));
}

}  // namespace vx
