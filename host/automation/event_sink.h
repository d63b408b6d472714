// The container's sink for a control's events: prints each event as it arrives, with
// by-reference arguments as they are on entry, then runs the script's handler for it.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "automation/event_handlers.h"
#include "automation/type_catalog.h"
#include "com/object.h"

namespace vxhost {

class EventSink final : public vx::ComObject<EventSink, IDispatch> {
public:
    // `destroy` runs when a handler asks for the control to go away.
    EventSink(std::string name, const TypeCatalog& catalog, const EventHandlers& handlers, std::ostream& out,
              std::function<void()> destroy);

    // Answers the control's event interface too, which is known only from its type information.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;

private:
    void Print(const EventDescription* event, DISPID id, const DISPPARAMS& params);
    void Assign(const EventDescription& event, const EventHandler& handler, DISPPARAMS& params);

    std::string name_;
    const TypeCatalog& catalog_;
    const EventHandlers& handlers_;
    std::ostream& out_;
    std::function<void()> destroy_;
};

}  // namespace vxhost
