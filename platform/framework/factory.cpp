/*
 * Keeps a module's class factories in its state's list and hands them out to COM. A factory adds
 * itself to the list when constructed and removes itself when destroyed; AfxDllGetClassObject
 * searches the list by class ID, and CreateInstance then makes the object through the factory's
 * create function. AfxDllCanUnloadNow answers from the two counts kept in the same state.
 */
#include "framework/factory.h"

#include <algorithm>

COleObjectFactory::COleObjectFactory(AFX_MODULE_STATE* module, REFCLSID clsid, CreateFunction create,
                                     LPCSTR progId, BOOL)
    : m_module(module), m_clsid(clsid), m_create(create), m_progId(progId ? progId : "") {
    m_module->factories.push_back(this);
}

COleObjectFactory::~COleObjectFactory() {
    auto& list = m_module->factories;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL registering) {
    for (COleObjectFactory* factory : AfxGetModuleState()->factories) {
        if (!factory->UpdateRegistry(registering)) return FALSE;
    }
    return TRUE;
}

HRESULT COleObjectFactory::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        // No AddRef before returning: AddRef and Release give constants, so there is no count to
        // raise.
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT COleObjectFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // The create function runs under the factory's module, so a COleControl built by it captures
    // that module's state.
    AFX_MANAGE_STATE(m_module);
    IUnknown* created = m_create();
    if (!created) return E_OUTOFMEMORY;
    HRESULT hr = created->QueryInterface(iid, object);
    // Gives up the creation reference, leaving the caller's from QueryInterface, or none when that
    // failed.
    created->Release();
    return hr;
}

HRESULT COleObjectFactory::LockServer(BOOL lock) {
    m_module->lockCount += lock ? 1 : -1;
    return S_OK;
}

HRESULT AfxDllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (COleObjectFactory* factory : AfxGetModuleState()->factories) {
        if (factory->GetClassID() == clsid) return factory->QueryInterface(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow() {
    const AFX_MODULE_STATE* state = AfxGetModuleState();
    return state->objectCount == 0 && state->lockCount == 0 ? S_OK : S_FALSE;
}
