#include "gdi/handle_map.h"

#include <utility>

namespace vx {

namespace {
constexpr std::size_t kFirstSlots = 64;
} // namespace

void HandleMap::Insert(std::uintptr_t key, std::shared_ptr<GdiObject> object)
{
    if (2 * (count_ + 1) > slots_.size()) {
        Grow();
    }
    std::size_t i = Home(key);
    while (slots_[i].key != 0) {
        i = Next(i);
    }
    slots_[i] = {key, std::move(object)};
    ++count_;
}

bool HandleMap::Erase(std::uintptr_t key, std::shared_ptr<GdiObject>& removed)
{
    std::size_t hole = Locate(key);
    if (hole == slots_.size()) {
        return false;
    }
    removed = std::move(slots_[hole].object);
    slots_[hole].key = 0;
    --count_;
    // Pull back every later entry of the run whose home does not lie between the hole and it, so
    // that each entry stays reachable from its home without a gap.
    for (std::size_t i = Next(hole); slots_[i].key != 0; i = Next(i)) {
        const std::size_t home = Home(slots_[i].key);
        const bool reachable = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!reachable) {
            slots_[hole] = std::move(slots_[i]);
            slots_[i].key = 0;
            hole = i;
        }
    }
    return true;
}

void HandleMap::Grow()
{
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstSlots : 2 * slots_.size()));
    shift_ = 64;
    for (std::size_t n = slots_.size(); n > 1; n >>= 1) {
        --shift_;
    }
    count_ = 0;
    for (Slot& slot : old) {
        if (slot.key != 0) {
            Insert(slot.key, std::move(slot.object));
        }
    }
}

} // namespace vx
