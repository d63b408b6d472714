/*
 * Keeps accelerator tables in one shared map from a handle to a copied list of entries, and tests
 * key messages against them. Creating a table files the copy under a new number, which is the
 * handle; matching, copying and destroying look that number up, so an unknown or destroyed handle
 * finds nothing.
 */
#include "window/accelerator.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "window/message.h"

namespace vx {
namespace {

struct AcceleratorTables {
    std::map<std::uintptr_t, std::vector<ACCEL>> byHandle;
    // Only counts up, so the handle of a destroyed table does not come to name a newer one. The
    // first handle is 1, which leaves null to mean failure.
    std::uintptr_t lastHandle = 0;

    static AcceleratorTables& Instance() {
        static AcceleratorTables tables;
        return tables;
    }
};

const std::vector<ACCEL>* Find(HACCEL table) {
    auto& byHandle = AcceleratorTables::Instance().byHandle;
    auto it = byHandle.find(reinterpret_cast<std::uintptr_t>(table));
    return it == byHandle.end() ? nullptr : &it->second;
}

bool Down(int key) { return GetKeyState(key) < 0; }

bool Matches(const ACCEL& entry, const MSG& msg) {
    if (entry.fVirt & FVIRTKEY) {
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
        // Modifiers must be equal, not just present: an entry with FCONTROL alone does not match
        // while Shift is down too.
        return msg.wParam == entry.key && Down(VK_SHIFT) == ((entry.fVirt & FSHIFT) != 0) &&
               Down(VK_CONTROL) == ((entry.fVirt & FCONTROL) != 0) && Down(VK_MENU) == ((entry.fVirt & FALT) != 0);
    }
    bool alt = (entry.fVirt & FALT) != 0;
    return msg.message == (alt ? WM_SYSCHAR : WM_CHAR) && msg.wParam == entry.key;
}

}  // namespace

std::optional<WORD> MatchAccelerator(HACCEL table, const MSG& msg) {
    const auto* entries = Find(table);
    if (!entries) return std::nullopt;
    for (const ACCEL& entry : *entries)
        if (Matches(entry, msg)) return entry.cmd;
    return std::nullopt;
}

}  // namespace vx

HACCEL CreateAcceleratorTableA(ACCEL* entries, int count) {
    if (!entries || count <= 0) return nullptr;
    auto& tables = vx::AcceleratorTables::Instance();
    auto handle = ++tables.lastHandle;
    tables.byHandle.emplace(handle, std::vector<ACCEL>(entries, entries + count));
    return reinterpret_cast<HACCEL>(handle);
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    return vx::AcceleratorTables::Instance().byHandle.erase(reinterpret_cast<std::uintptr_t>(table)) ? TRUE : FALSE;
}

int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count) {
    const auto* found = vx::Find(table);
    if (!found) return 0;
    if (!entries) return static_cast<int>(found->size());
    // With 5 entries and a count of 3, 3 are copied; a zero or negative count copies nothing.
    int copied = std::min(count, static_cast<int>(found->size()));
    if (copied <= 0) return 0;
    std::copy_n(found->begin(), copied, entries);
    return copied;
}
