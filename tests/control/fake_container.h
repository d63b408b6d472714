// A small container for one button: a site that answers the ambients and records the trace
// calls, and an event sink that records events; both write to one log, so tests compare the
// order of everything the button does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "VXCmdLib.h"
#include "com/object.h"
#include "com/variant_value.h"
#include "ole/dispids.h"
#include "ole/site_trace.h"

namespace vxtest {

using Log = std::vector<std::string>;

class FakeSite final : public vx::ComObject<FakeSite, IOleClientSite, IDispatch, IVxSiteTrace> {
public:
    explicit FakeSite(Log& log) : log_(log) {
        SetAmbient(DISPID_AMBIENT_USERMODE, vx::Variant(true));
        SetAmbient(DISPID_AMBIENT_UIDEAD, vx::Variant(false));
        SetAmbient(DISPID_AMBIENT_DISPLAYNAME, vx::Variant("Button1"));
    }

    void SetAmbient(DISPID id, vx::Variant value) { ambients_[id] = std::move(value); }

    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
        *container = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IDispatch: the ambient properties.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        auto it = ambients_.find(id);
        if (it == ambients_.end()) return DISP_E_MEMBERNOTFOUND;
        return VariantCopy(result, it->second.Get());
    }

    // IVxSiteTrace
    void STDMETHODCALLTYPE OnModified() override { log_.push_back("modified"); }
    void STDMETHODCALLTYPE OnLayout() override { log_.push_back("layout"); }
    void STDMETHODCALLTYPE OnInvalidate(BOOL erase) override {
        log_.push_back(erase ? "invalidate" : "invalidate noerase");
    }
    void STDMETHODCALLTYPE OnNotify(DISPID id) override { log_.push_back("notify " + std::to_string(id)); }
    void STDMETHODCALLTYPE OnControlInfo() override { log_.push_back("controlinfo"); }

private:
    Log& log_;
    std::map<DISPID, vx::Variant> ambients_;
};

// Records events by name; QueryMethod's handler sets Cancel to `cancel`.
class EventSink final : public vx::ComObject<EventSink, IDispatch> {
public:
    explicit EventSink(Log& log) : log_(log) {}

    SHORT cancel = 0;
    // Runs after each event is recorded, for handlers that do more than set Cancel.
    std::function<void(DISPID)> handler;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        namespace events = VXCmdLib::_DVXCmdEvents;
        if (id == events::QueryMethod) {
            SHORT* value = params->rgvarg[0].piVal;
            log_.push_back("event QueryMethod(" + std::to_string(*value) + ")");
            *value = cancel;
        } else if (id == events::Click) {
            log_.push_back("event Click");
        } else if (id == DISPID_ERROREVENT) {
            // Number, Description (by reference), Scode, Source, HelpFile, HelpContext, CancelDisplay.
            log_.push_back("event Error(" + std::to_string(params->rgvarg[6].iVal) + ", \"" +
                           AnsiFromBstr(*params->rgvarg[5].pbstrVal) + "\", " + std::to_string(params->rgvarg[4].lVal) + ")");
            *params->rgvarg[0].pboolVal = VARIANT_TRUE;
        } else {
            log_.push_back("event " + std::to_string(id));
        }
        if (handler) handler(id);
        return S_OK;
    }

    // The button's connection point asks its sinks for the event interface.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid != VXCmdLib::DIID__DVXCmdEvents) return ComObject::QueryInterface(iid, out);
        AddRef();
        *out = static_cast<IDispatch*>(this);
        return S_OK;
    }

private:
    Log& log_;
};

}  // namespace vxtest
