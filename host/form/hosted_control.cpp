/*
 * Drives one control through its OLE interfaces, which are queried from object_ as they are
 * needed. Sizes are converted between pixels and HIMETRIC here, and the site's rectangle is kept
 * in step with the extent given to the control. Deactivate drops object_, which ends the control's
 * use but leaves this wrapper in existence.
 */
#include "form/hosted_control.h"

#include <cstdint>
#include <limits>

#include "ole/inplace.h"
#include "world/units.h"

namespace vxhost {

// Adds in 64 bits because the sum can pass a LONG: x 2147483600 with width 100 gives 2147483700,
// above 2147483647, so nothing is returned.
std::optional<RECT> PlacedRect(POINT at, SIZE size) {
    const std::int64_t right = std::int64_t{at.x} + size.cx;
    const std::int64_t bottom = std::int64_t{at.y} + size.cy;
    const auto fits = [](std::int64_t edge) { return edge >= std::numeric_limits<LONG>::min() && edge <= std::numeric_limits<LONG>::max(); };
    if (!fits(right) || !fits(bottom)) return std::nullopt;
    return RECT{at.x, at.y, static_cast<LONG>(right), static_cast<LONG>(bottom)};
}

// Members initialise in declaration order: object_ must come before dispatch_ and catalog_, which
// read it because the parameter has been moved from.
HostedControl::HostedControl(std::string name, ComPtr<IUnknown> object, ComPtr<ControlSite> site)
    : name_(std::move(name)),
      object_(std::move(object)),
      dispatch_(object_.As<IDispatch>()),
      site_(std::move(site)),
      catalog_(TypeCatalog::Of(object_.Get())) {}

HostedControl::~HostedControl() { Deactivate(); }

void HostedControl::ConnectEvents(std::ostream& out, std::function<void()> destroy) {
    const auto& events = catalog_.EventInterface();
    const auto container = object_.As<IConnectionPointContainer>();
    // A control without events, or one whose connection fails, is still usable; its events just go
    // unheard.
    if (!events || !container) return;
    if (FAILED(container->FindConnectionPoint(*events, point_.Put())) || !point_) return;
    sink_ = vx::MakeCom<EventSink>(name_, catalog_, handlers_, out, std::move(destroy));
    if (FAILED(point_->Advise(static_cast<IDispatch*>(sink_.Get()), &cookie_))) {
        point_.Reset();
        cookie_ = 0;
    }
}

HWND HostedControl::window() const {
    HWND handle = nullptr;
    const auto inPlace = object_.As<IOleInPlaceObject>();
    return inPlace && SUCCEEDED(inPlace->GetWindow(&handle)) ? handle : nullptr;
}

HRESULT HostedControl::GetSize(SIZE& pixels) const {
    const auto ole = object_.As<IOleObject>();
    if (!ole) return E_NOINTERFACE;
    SIZEL extent = {};
    const HRESULT hr = ole->GetExtent(DVASPECT_CONTENT, &extent);
    if (SUCCEEDED(hr)) pixels = {PixelsFromHimetric(extent.cx), PixelsFromHimetric(extent.cy)};
    return hr;
}

HRESULT HostedControl::SetSize(SIZE pixels) {
    const auto ole = object_.As<IOleObject>();
    if (!ole) return E_NOINTERFACE;
    const std::optional<RECT> placed = PlacedRect({site_->rect().left, site_->rect().top}, pixels);
    if (!placed) return E_INVALIDARG;
    SIZEL before = {};
    const bool hadExtent = SUCCEEDED(ole->GetExtent(DVASPECT_CONTENT, &before));
    SIZEL extent = {HimetricFromPixels(pixels.cx), HimetricFromPixels(pixels.cy)};
    HRESULT hr = ole->SetExtent(DVASPECT_CONTENT, &extent);
    if (FAILED(hr)) return hr;
    // Kept for the rollback below. The site takes the new rectangle before the control is told of
    // it.
    const RECT was = site_->rect();
    RECT rect = *placed;
    site_->SetRect(rect);
    const auto inPlace = object_.As<IOleInPlaceObject>();
    if (inPlace && FAILED(hr = inPlace->SetObjectRects(&rect, &rect))) {
        // The control's window cannot take the size: the control keeps the place and extent it had.
        site_->SetRect(was);
        if (hadExtent) ole->SetExtent(DVASPECT_CONTENT, &before);
        return hr;
    }
    return S_OK;
}

// A second call, such as the destructor's after Form::Destroy, returns at the null object_. The
// event connection is cut first, before the calls that shut the control down. sink_ itself is
// kept, since one of its handlers may have led here.
void HostedControl::Deactivate() {
    if (!object_) return;
    if (point_ && cookie_) point_->Unadvise(cookie_);
    point_.Reset();
    if (const auto inPlace = object_.As<IOleInPlaceObject>()) inPlace->InPlaceDeactivate();
    if (const auto ole = object_.As<IOleObject>()) {
        ole->Close(OLECLOSE_NOSAVE);
        ole->SetClientSite(nullptr);
    }
    dispatch_.Reset();
    object_.Reset();
}

}  // namespace vxhost
