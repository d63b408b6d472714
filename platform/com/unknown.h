// IUnknown, the base of every interface; ComPtr, the owning smart pointer (portable).
#pragma once

#include "base/hresult.h"
#include "com/guid.h"

struct IUnknown {
    static constexpr IID kIID = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
    ~IUnknown() = default;
};
inline constexpr const IID& IID_IUnknown = IUnknown::kIID;

#include "portable/com/com_ptr.h"
