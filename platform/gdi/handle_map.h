// The map from handle numbers to GDI objects behind the object table (platform-internal): open
// addressing with linear probing, so that a lookup is a multiply, a shift and a probe or two
// instead of a division and a walk of a bucket list; removal shifts the probe run back, so no
// tombstones build up however many objects come and go.
#pragma once

#include "gdi/object_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

class HandleMap {
public:
    // Key 0 marks an empty slot, so it is never a handle.
    // Inline: every handle passed to a GDI routine is looked up here.
    [[nodiscard]] const std::shared_ptr<GdiObject>* Find(std::uintptr_t key) const
    {
        const std::size_t i = Locate(key);
        return i == slots_.size() ? nullptr : &slots_[i].object;
    }
    void Insert(std::uintptr_t key, std::shared_ptr<GdiObject> object);
    // False when the key is not there; else the entry's object moves into `removed`.
    bool Erase(std::uintptr_t key, std::shared_ptr<GdiObject>& removed);

private:
    struct Slot {
        std::uintptr_t key = 0;
        std::shared_ptr<GdiObject> object;
    };

    // Fibonacci hashing: regular strides of handles (every fourth number, or every n-th object
    // kept alive) still spread over the whole table.
    [[nodiscard]] std::size_t Home(std::uintptr_t key) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    [[nodiscard]] std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    // The key's slot, or one past the end.
    [[nodiscard]] std::size_t Locate(std::uintptr_t key) const
    {
        if (slots_.empty() || key == 0) {
            return slots_.size();
        }
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (slots_[i].key == key) {
                return i;
            }
            if (slots_[i].key == 0) {
                return slots_.size();
            }
        }
    }
    void Grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    int shift_ = 64;  // 64 - log2 of the slot count
};

} // namespace vx
