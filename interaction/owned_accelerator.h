// An accelerator table the control owns: the container reads the table it was given in the
// control information and never destroys it, so the control keeps the latest one alive until
// it builds the next or goes away.
#pragma once

#include "window/accelerator.h"

namespace interaction {

class OwnedAccelerator {
public:
    OwnedAccelerator() = default;
    ~OwnedAccelerator() { Reset(nullptr); }
    OwnedAccelerator(const OwnedAccelerator&) = delete;
    OwnedAccelerator& operator=(const OwnedAccelerator&) = delete;

    // Takes `table`, destroying the one held before.
    void Reset(HACCEL table) {
        if (table_) DestroyAcceleratorTable(table_);
        table_ = table;
    }
    [[nodiscard]] HACCEL Get() const { return table_; }

private:
    HACCEL table_ = nullptr;
};

}  // namespace interaction
