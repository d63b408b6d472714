// One control on the form: the object, its site, its type catalog and its event connection.
// Made by Form::New; Deactivate takes it out of the container for good.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "automation/event_handlers.h"
#include "automation/event_sink.h"
#include "automation/type_catalog.h"
#include "com/connection.h"
#include "form/control_site.h"
#include "ole/object.h"
#include "painting/image.h"

namespace vxhost {

// The rectangle of `size` with its top-left corner at `at`; nothing when its right or bottom edge
// would lie outside what a LONG holds, so that no item can be placed there.
std::optional<RECT> PlacedRect(POINT at, SIZE size);

class HostedControl {
public:
    HostedControl(std::string name, ComPtr<IUnknown> object, ComPtr<ControlSite> site);
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;
    ~HostedControl();

    const std::string& name() const { return name_; }
    IUnknown* object() const { return object_.Get(); }
    IDispatch* dispatch() const { return dispatch_.Get(); }
    ControlSite& site() const { return *site_; }
    const TypeCatalog& catalog() const { return catalog_; }
    EventHandlers& handlers() { return handlers_; }
    // The control's own window while it is active in place, else null.
    HWND window() const;
    // The image the last `render` made of the control.
    std::optional<Image>& lastImage() { return lastImage_; }

    // Connects the event sink to the control's default source interface; `destroy` runs when
    // an event handler asks for the control to go away.
    void ConnectEvents(std::ostream& out, std::function<void()> destroy);
    // The extent in pixels, as the control reports it (nothing when it does not).
    HRESULT GetSize(SIZE& pixels) const;
    // E_INVALIDARG, with nothing changed, when the control would reach past the coordinates'
    // range from where it stands (see PlacedRect).
    HRESULT SetSize(SIZE pixels);
    // Deactivates, closes and disconnects the control and lets go of it.
    void Deactivate();

private:
    std::string name_;
    ComPtr<IUnknown> object_;
    ComPtr<IDispatch> dispatch_;
    ComPtr<ControlSite> site_;
    TypeCatalog catalog_;
    EventHandlers handlers_;
    ComPtr<EventSink> sink_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
    std::optional<Image> lastImage_;
};

}  // namespace vxhost
