// Failures a test asks a data source to show: a method that fails with a given result for its
// next calls, and interfaces the source stops answering. A cursor and its clones share one plan.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "com/guid.h"
#include "base/hresult.h"

namespace vxhost {

class CursorFaults {
public:
    // The methods a plan can make fail.
    static std::span<const std::string_view> Methods();
    // The interfaces a source can be told to withhold, by name; null for another name.
    static const IID* InterfaceNamed(std::string_view name);

    // The next `count` calls of `method` return `hr`.
    void FailNext(std::string_view method, HRESULT hr, int count);
    // The result a call of `method` must return now, if it must fail; takes one from the count.
    bool Take(std::string_view method, HRESULT& hr);

    void Withhold(REFIID iid) { withheld_.push_back(iid); }
    bool Withheld(REFIID iid) const;

private:
    struct Failure {
        HRESULT hr;
        int remaining;
    };
    std::map<std::string, Failure, std::less<>> failures_;
    std::vector<IID> withheld_;
};

}  // namespace vxhost
