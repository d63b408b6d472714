#include "world/pictures.h"

#include "ole/picture.h"
#include "script/script_error.h"
#include "world/hresult_text.h"

namespace vxhost {
namespace {

vx::Variant AsValue(IPicture* picture) {
    ComPtr<IDispatch> dispatch;
    if (!picture || FAILED(picture->QueryInterface(IID_IPictureDisp, dispatch.PutVoid())) || !dispatch)
        throw ScriptError("the picture has no automation face");
    return vx::Variant(dispatch.Get());
}

}  // namespace

vx::Variant MakePicture(const std::filesystem::path& file, bool empty) {
    ComPtr<IPicture> picture;
    if (empty) {
        PICTDESC description = {};
        description.cbSizeofstruct = sizeof description;
        description.picType = static_cast<UINT>(PICTYPE_NONE);
        const HRESULT hr = OleCreatePictureIndirect(&description, IID_IPicture, TRUE, picture.PutVoid());
        if (FAILED(hr)) throw ScriptError("cannot make an empty picture");
        return AsValue(picture.Get());
    }
    const HRESULT hr = vx::LoadPictureFromFile(file, picture.Put());
    if (FAILED(hr)) {
        throw ScriptError(std::string(hr == CTL_E_INVALIDPICTURE ? "not a picture file" : "cannot be read") + " (" +
                          HresultText(hr) + ")");
    }
    return AsValue(picture.Get());
}

}  // namespace vxhost
