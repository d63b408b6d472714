/*
 * Builds controls and keeps them by name. New runs a fixed sequence of create, site, initialise,
 * size, connect events and activate, and stores the control only when the last step succeeds.
 * Destroy moves a control out of the map into a holding list, because its own code may still be on
 * the call stack.
 */
#include "form/form.h"

#include "ole/persist.h"

namespace vxhost {
namespace {

// The container's own default size for a control that does not ask for one.
constexpr SIZE kDefaultSize = {100, 30};

// Tries the stream interface before the property bag and calls only one of them; an object with
// neither counts as initialised.
HRESULT InitialiseNew(IUnknown* object) {
    if (const auto stream = ComPtr<IUnknown>(object).As<IPersistStreamInit>()) return stream->InitNew();
    if (const auto bag = ComPtr<IUnknown>(object).As<IPersistPropertyBag>()) return bag->InitNew();
    return S_OK;
}

}  // namespace

Form::Form(std::ostream& out) : out_(out) {}

Form::~Form() {
    controls_.clear();
    destroyed_.clear();
}

HostedControl* Form::Find(const std::string& name) {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.get();
}

std::vector<HostedControl*> Form::Controls() {
    std::vector<HostedControl*> all;
    for (const auto& [name, control] : controls_) all.push_back(control.get());
    return all;
}

void Form::Destroy(const std::string& name) {
    const auto found = controls_.find(name);
    if (found == controls_.end() || !found->second) return;
    // Taken out of the map before Deactivate, so a lookup made during the shutdown no longer finds
    // it.
    std::unique_ptr<HostedControl> control = std::move(found->second);
    controls_.erase(found);
    control->Deactivate();
    destroyed_.push_back(std::move(control));
}

HRESULT Form::New(const std::string& name, const std::string& progId, const Placement& placement,
                  const Initialise& initialise) {
    Destroy(name);
    ComPtr<IUnknown> object;
    HRESULT hr = classes_.Create(progId, object);
    if (FAILED(hr)) return hr;

    auto site = vx::MakeCom<ControlSite>(name, out_, window_.handle());
    const auto ole = object.As<IOleObject>();
    if (!ole) return E_NOINTERFACE;
    // The site goes in before initialisation, so the control can already ask it for ambient
    // properties.
    if (FAILED(hr = ole->SetClientSite(site.Get()))) return hr;
    if (FAILED(hr = initialise ? initialise(object.Get()) : InitialiseNew(object.Get()))) {
        // No HostedControl exists yet whose destructor would undo the siting on this path.
        ole->SetClientSite(nullptr);
        return hr;
    }
    auto control = std::make_unique<HostedControl>(name, std::move(object), site);
    site->SetRect({placement.at.x, placement.at.y, placement.at.x, placement.at.y});

    // The size the script gives, else the one the control asks for, else the container's own.
    SIZE asked = {};
    // When no size is given and GetSize fails, control falls to the else branch, where value_or
    // yields 100 x 30.
    if (!placement.size && SUCCEEDED(control->GetSize(asked))) {
        const std::optional<RECT> placed = PlacedRect(placement.at, asked);
        if (!placed) return E_INVALIDARG;
        site->SetRect(*placed);
    } else if (FAILED(hr = control->SetSize(placement.size.value_or(kDefaultSize)))) {
        return hr;
    }
    control->ConnectEvents(out_, [this, name] { Destroy(name); });

    const RECT rect = site->rect();
    if (FAILED(hr = ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, nullptr, &rect))) return hr;
    controls_[name] = std::move(control);
    return S_OK;
}

}  // namespace vxhost
