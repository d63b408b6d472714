// The type information of an object's class (its coclass), for containers that bind events.
#pragma once

#include "com/dispatch.h"

struct IProvideClassInfo : IUnknown {
    static constexpr IID kIID = {0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
    virtual HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) = 0;

protected:
    ~IProvideClassInfo() = default;
};
