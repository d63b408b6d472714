/*
 * Keeps each event's handler in a map by event name; assigning a parameter again replaces its
 * value in place.
 */
#include "automation/event_handlers.h"

namespace vxhost {

void EventHandlers::Assign(const std::string& event, const std::string& parameter, vx::Variant value) {
    auto& assignments = handlers_[event].assignments;
    for (auto& [name, held] : assignments) {
        if (name == parameter) {
            held = std::move(value);
            return;
        }
    }
    assignments.emplace_back(parameter, std::move(value));
}

// The pointer stays valid while other events are added, but not after Off removes this one.
const EventHandler* EventHandlers::Find(const std::string& event) const {
    const auto found = handlers_.find(event);
    return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace vxhost
