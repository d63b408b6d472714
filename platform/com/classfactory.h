// IClassFactory: how a container creates objects of a class the module serves.
#pragma once

#include "com/unknown.h"

struct IClassFactory : IUnknown {
    static constexpr IID kIID = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};
inline constexpr const IID& IID_IClassFactory = IClassFactory::kIID;

// The module exports, as a container calls them through dlsym.
using DllGetClassObjectFn = HRESULT (STDAPICALLTYPE*)(REFCLSID clsid, REFIID iid, void** object);
using DllCanUnloadNowFn = HRESULT (STDAPICALLTYPE*)();
using DllRegisterServerFn = HRESULT (STDAPICALLTYPE*)();
using DllUnregisterServerFn = HRESULT (STDAPICALLTYPE*)();
