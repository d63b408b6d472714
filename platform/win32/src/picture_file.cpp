// Pictures and their file bytes through the system's picture objects: OleLoadPicture reads the
// bytes from a stream over memory, IPicture::SaveAsFile writes them back.
#include "portable/ole/picture_file.h"

#include <cstring>

#include "com/unknown.h"

namespace vx {
namespace {

// The bytes of a global memory block while it is locked.
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL global) : global_(global), data_(global ? GlobalLock(global) : nullptr) {}
    ~LockedGlobal() {
        if (data_) GlobalUnlock(global_);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    BYTE* data() const { return static_cast<BYTE*>(data_); }

private:
    HGLOBAL global_;
    void* data_;
};

// A stream that owns a copy of `bytes`, positioned at its start.
ComPtr<IStream> StreamOver(std::span<const BYTE> bytes) {
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (!global) return {};
    {
        LockedGlobal locked(global);
        if (!locked.data()) {
            GlobalFree(global);
            return {};
        }
        if (!bytes.empty()) std::memcpy(locked.data(), bytes.data(), bytes.size());
    }
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(global, TRUE, stream.Put()))) {
        GlobalFree(global);
        return {};
    }
    return stream;
}

// The property sets' name of a picture type's file format; "" for none.
const char* FormatOf(SHORT type) {
    switch (type) {
    case PICTYPE_BITMAP: return "bmp";
    case PICTYPE_ICON: return "ico";
    case PICTYPE_METAFILE: return "wmf";
    case PICTYPE_ENHMETAFILE: return "emf";
    default: return "";
    }
}

}  // namespace

HRESULT LoadPictureFromBytes(std::span<const BYTE> bytes, IPicture** picture) {
    if (!picture) return E_POINTER;
    *picture = nullptr;
    ComPtr<IStream> stream = StreamOver(bytes);
    if (!stream) return E_OUTOFMEMORY;
    const HRESULT hr = OleLoadPicture(stream.Get(), static_cast<LONG>(bytes.size()), FALSE, uuidof<IPicture>(),
                                      reinterpret_cast<void**>(picture));
    // As here: what is not a picture the system reads is an invalid picture.
    if (FAILED(hr)) return hr == E_OUTOFMEMORY ? hr : CTL_E_INVALIDPICTURE;
    return S_OK;
}

PictureFile PictureFileBytes(IPicture* picture) {
    SHORT type = PICTYPE_UNINITIALIZED;
    if (!picture || FAILED(picture->get_Type(&type)) || !*FormatOf(type)) return {};
    ComPtr<IStream> stream;
    LONG size = 0;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
        FAILED(picture->SaveAsFile(stream.Get(), TRUE, &size)) || size <= 0)
        return {};
    HGLOBAL global = nullptr;
    if (FAILED(GetHGlobalFromStream(stream.Get(), &global))) return {};
    LockedGlobal locked(global);
    if (!locked.data()) return {};
    return PictureFile{FormatOf(type), std::vector<BYTE>(locked.data(), locked.data() + size)};
}

}  // namespace vx
