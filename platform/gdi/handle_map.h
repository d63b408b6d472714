// The map from handle numbers to GDI objects behind the object table (platform-internal): open
// addressing with linear probing, so that a lookup is a multiply, a shift and a probe or two
// instead of a division and a walk of a bucket list; removal shifts the probe run back, so no
// tombstones build up however many objects come and go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

class GdiObject;

class HandleMap {
public:
    // Key 0 marks an empty slot, so it is never a handle.
    [[nodiscard]] const std::shared_ptr<GdiObject>* Find(std::uintptr_t key) const;
    void Insert(std::uintptr_t key, std::shared_ptr<GdiObject> object);
    // False when the key is not there; else the entry's object moves into `removed`.
    bool Erase(std::uintptr_t key, std::shared_ptr<GdiObject>& removed);

private:
    struct Slot {
        std::uintptr_t key = 0;
        std::shared_ptr<GdiObject> object;
    };

    [[nodiscard]] std::size_t Home(std::uintptr_t key) const;
    [[nodiscard]] std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    [[nodiscard]] std::size_t Locate(std::uintptr_t key) const;  // the key's slot, or one past the end
    void Grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    int shift_ = 64;  // 64 - log2 of the slot count
};

} // namespace vx
