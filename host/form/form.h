// The form: its window and the named controls a script creates, each in its own site and
// active in place with a window of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form/form_window.h"
#include "form/hosted_control.h"
#include "module/class_loader.h"

namespace vxhost {

struct Placement {
    std::optional<SIZE> size;  // nothing: the size the control asks for
    POINT at = {0, 0};
};

class Form {
public:
    explicit Form(std::ostream& out);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    // Gives a sited control its properties: loads them from a saved set, for example.
    using Initialise = std::function<HRESULT(IUnknown* object)>;

    // Creates, sites, initialises (as a new control, or by `initialise` when given), sizes and
    // activates a control of class `progId`. On failure the name holds no control and the
    // failure is returned.
    HRESULT New(const std::string& name, const std::string& progId, const Placement& placement,
                const Initialise& initialise = {});
    // The control of that name, or null when the name holds none.
    HostedControl* Find(const std::string& name);
    // Every control on the form, in the order of their names.
    std::vector<HostedControl*> Controls();
    // Takes the control out at once; the object itself goes when the current command ends
    // (a control may be destroyed from inside one of its own events).
    void Destroy(const std::string& name);
    void ReleaseDestroyed() { destroyed_.clear(); }
    FormWindow& window() { return window_; }

private:
    std::ostream& out_;
    FormWindow window_;    // the controls' windows are its children: it goes last
    ClassLoader classes_;  // declared first: modules outlive the controls they made
    std::map<std::string, std::unique_ptr<HostedControl>> controls_;
    std::vector<std::unique_ptr<HostedControl>> destroyed_;
};

}  // namespace vxhost
