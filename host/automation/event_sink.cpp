/*
 * Receives a control's events as IDispatch calls, logs them and applies the handlers set for them.
 * Invoke finds the event in the catalog by its id and prints it, then looks up the handler by the
 * event's name. Assign writes the handler's values into the by-reference arguments, which is how
 * they get back to the control, and the destroy callback runs last.
 */
#include "automation/event_sink.h"

#include "automation/assign_reference.h"

namespace vxhost {

EventSink::EventSink(std::string name, const TypeCatalog& catalog, const EventHandlers& handlers, std::ostream& out,
                     std::function<void()> destroy)
    : name_(std::move(name)), catalog_(catalog), handlers_(handlers), out_(out), destroy_(std::move(destroy)) {}

HRESULT EventSink::QueryInterface(REFIID iid, void** out) {
    const auto& events = catalog_.EventInterface();
    // The event interface's id is known only from the catalog at run time. It is answered with the
    // plain IDispatch pointer, since events arrive through Invoke.
    if (!out || !events || *events != iid) return ComObject::QueryInterface(iid, out);
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

HRESULT EventSink::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT EventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT EventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) {
    if (!params) return E_INVALIDARG;
    if (result) VariantInit(result);
    const ComPtr<EventSink> keepAlive(this);  // a handler may destroy the control, and with it this sink
    const EventDescription* event = catalog_.Event(id);
    // Printing comes before Assign, so the log shows the arguments as the control sent them. An id
    // the catalog lacks is logged as "#id" and still succeeds.
    Print(event, id, *params);
    if (!event) return S_OK;
    const EventHandler* handler = handlers_.Find(event->name);
    if (!handler) return S_OK;
    // Copied before Assign runs the answers, which are callbacks, so the handler is not read again
    // after them.
    const bool destroy = handler->destroy;
    Assign(*event, *handler, *params);
    if (destroy && destroy_) destroy_();
    return S_OK;
}

void EventSink::Print(const EventDescription* event, DISPID id, const DISPPARAMS& params) {
    out_ << "event " << name_ << '.' << (event ? event->name : "#" + std::to_string(id)) << '(';
    for (UINT i = 0; i < params.cArgs; ++i) {
        const VARIANT& arg = params.rgvarg[params.cArgs - 1 - i];  // DISPPARAMS holds them last first
        const ValueStyle style =
            event && i < event->parameters.size() ? event->parameters[i].style : ValueStyle::Plain;
        out_ << (i ? ", " : "") << FormatValue(arg, style);
    }
    out_ << ")\n";
}

void EventSink::Assign(const EventDescription& event, const EventHandler& handler, DISPPARAMS& params) {
    const auto assign = [&](const std::string& parameterName, const vx::Variant& value) {
        // Stops at the shorter of the catalog's parameters and the arguments passed. Arguments are
        // stored in reverse: of three, parameter 0 is rgvarg[2].
        for (size_t i = 0; i < event.parameters.size() && i < params.cArgs; ++i) {
            if (event.parameters[i].name != parameterName) continue;
            AssignReference(params.rgvarg[params.cArgs - 1 - i], *value.Get());
        }
    };
    for (const auto& [parameterName, value] : handler.assignments) assign(parameterName, value);
    // Answers come second, so one for the same parameter overrides a fixed value. Each is called
    // even when no parameter has its name.
    for (const auto& [parameterName, answer] : handler.answers) assign(parameterName, answer());
}

}  // namespace vxhost
