// COleObjectFactory: the class factory of one class a module serves. Factories are static
// objects of the module; each registers itself with the module's state, so the module's
// exports find them (AfxDllGetClassObject) and register them all (UpdateRegistryAll).
#pragma once

#include <string>

#include "com/classfactory.h"
#include "framework/module_state.h"

class COleObjectFactory : public IClassFactory {
public:
    // `create` makes a new object holding one reference and returns its IUnknown.
    using CreateFunction = IUnknown* (*)();

    COleObjectFactory(AFX_MODULE_STATE* module, REFCLSID clsid, CreateFunction create, LPCSTR progId,
                      BOOL multiInstance);
    virtual ~COleObjectFactory();
    COleObjectFactory(const COleObjectFactory&) = delete;
    COleObjectFactory& operator=(const COleObjectFactory&) = delete;

    REFCLSID GetClassID() const { return m_clsid; }
    const std::string& GetProgID() const { return m_progId; }

    // Writes (TRUE) or removes (FALSE) the class's registration.
    virtual BOOL UpdateRegistry(BOOL registering) = 0;
    // Every factory of the current module, in the order they were made; stops at a failure.
    static BOOL UpdateRegistryAll(BOOL registering);

    // IClassFactory. The factory is static: its reference count never frees it.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

protected:
    AFX_MODULE_STATE* m_module;
    CLSID m_clsid;
    CreateFunction m_create;
    std::string m_progId;
};

// The module exports' work, run under the module's state.
HRESULT AfxDllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
HRESULT AfxDllCanUnloadNow();
