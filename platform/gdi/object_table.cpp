#include "gdi/object_table.h"

#include <mutex>
#include <unordered_map>

namespace vx {

namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
    // Handles start high and step by 4, so that small integers and null are never valid.
    std::uintptr_t next = 0x10000;
};

Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

void* AddGdiObject(std::shared_ptr<GdiObject> object)
{
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    const std::uintptr_t value = table.next;
    table.next += 4;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<void*>(value);
}

std::shared_ptr<GdiObject> FindGdiObject(const void* handle)
{
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    const auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == table.objects.end() ? nullptr : it->second;
}

bool RemoveGdiObject(const void* handle)
{
    std::shared_ptr<GdiObject> removed;  // destroyed outside the lock
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    const auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == table.objects.end()) {
        return false;
    }
    removed = std::move(it->second);
    table.objects.erase(it);
    return true;
}

} // namespace vx
