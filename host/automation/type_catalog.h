// What the host knows of a control from its type information: which properties are colours,
// the event interface, and each event's name and parameters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/dispatch.h"
#include "script/value_format.h"

namespace vxhost {

struct EventParameter {
    std::string name;
    VARTYPE type = VT_EMPTY;  // without VT_BYREF
    bool byReference = false;
    ValueStyle style = ValueStyle::Plain;
};

struct EventDescription {
    DISPID id = DISPID_UNKNOWN;
    std::string name;
    std::vector<EventParameter> parameters;

    // The parameter of that name (without regard to case), or null.
    const EventParameter* Parameter(std::string_view name) const;
};

class TypeCatalog {
public:
    TypeCatalog() = default;
    // From the object's class information (IProvideClassInfo, else the type library the
    // registry names for its class), else from its IDispatch's type information, which tells
    // properties but no events.
    static TypeCatalog Of(IUnknown* object);

    ValueStyle StyleOf(DISPID property) const;
    const EventDescription* Event(DISPID id) const;
    const EventDescription* Event(std::string_view name) const;
    // The default source interface, when the class tells one.
    const std::optional<IID>& EventInterface() const { return eventInterface_; }

private:
    void ReadProperties(ITypeInfo* dispatch);
    void ReadEvents(ITypeInfo* events);

    std::vector<DISPID> colourProperties_;
    std::vector<EventDescription> events_;
    std::optional<IID> eventInterface_;
};

}  // namespace vxhost
