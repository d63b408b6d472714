#include "gdi/object_table.h"

#include "gdi/handle_map.h"

#include <mutex>

namespace vx {

namespace {

struct Table {
    std::mutex lock;
    HandleMap objects;
    // Handles start high and step by 4, so that small integers and null are never valid.
    std::uintptr_t next = 0x10000;
};

// Constant-initialised, so it is there before any other static object and outlives them all,
// and reaching it costs no guard check.
constinit Table theTable;

Table& TheTable()
{
    return theTable;
}

} // namespace

void* AddGdiObject(std::shared_ptr<GdiObject> object)
{
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    const std::uintptr_t value = table.next;
    table.next += 4;
    table.objects.Insert(value, std::move(object));
    return reinterpret_cast<void*>(value);
}

std::shared_ptr<GdiObject> FindGdiObject(const void* handle)
{
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    const std::shared_ptr<GdiObject>* found = table.objects.Find(reinterpret_cast<std::uintptr_t>(handle));
    return found ? *found : nullptr;
}

bool RemoveGdiObject(const void* handle)
{
    std::shared_ptr<GdiObject> removed;  // destroyed outside the lock
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    return table.objects.Erase(reinterpret_cast<std::uintptr_t>(handle), removed);
}

} // namespace vx
