// What the script has asked each event's handler to do: set by-reference arguments to given
// values (`on B.QueryMethod Cancel 1`) or destroy the control (`on B.Click destroy`).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "com/variant_value.h"

namespace vxhost {

struct EventHandler {
    std::vector<std::pair<std::string, vx::Variant>> assignments;  // parameter name, value
    bool destroy = false;
};

class EventHandlers {
public:
    // Event names are the catalog's spelling.
    void Assign(const std::string& event, const std::string& parameter, vx::Variant value);
    void Destroy(const std::string& event) { handlers_[event].destroy = true; }
    void Off(const std::string& event) { handlers_.erase(event); }
    const EventHandler* Find(const std::string& event) const;

private:
    std::map<std::string, EventHandler> handlers_;
};

}  // namespace vxhost
