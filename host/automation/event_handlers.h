// What the script has asked each event's handler to do: set by-reference arguments to given
// values (`on B.QueryMethod Cancel 1`) or destroy the control (`on B.Click destroy`); and the
// host's own answers, worked out when the event comes (a form asking its user first).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "com/variant_value.h"

namespace vxhost {

struct EventHandler {
    std::vector<std::pair<std::string, vx::Variant>> assignments;  // parameter name, value
    std::vector<std::pair<std::string, std::function<vx::Variant()>>> answers;  // after the assignments
    bool destroy = false;
};

class EventHandlers {
public:
    // Event names are the catalog's spelling.
    void Assign(const std::string& event, const std::string& parameter, vx::Variant value);
    void Answer(const std::string& event, const std::string& parameter, std::function<vx::Variant()> answer) {
        handlers_[event].answers.emplace_back(parameter, std::move(answer));
    }
    void Destroy(const std::string& event) { handlers_[event].destroy = true; }
    void Off(const std::string& event) { handlers_.erase(event); }
    const EventHandler* Find(const std::string& event) const;

private:
    std::map<std::string, EventHandler> handlers_;
};

}  // namespace vxhost
