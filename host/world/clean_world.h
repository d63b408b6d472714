// The world each script run starts from: a fresh Windows directory and registry file in a
// temporary folder, the clock driven from time() = 1000000000, system version 4 and a 1024 x 768
// screen. Everything is put back when the world ends.
#pragma once

#include <filesystem>

#include "world/temp_folder.h"

namespace vxhost {

class CleanWorld {
public:
    CleanWorld();
    CleanWorld(const CleanWorld&) = delete;
    CleanWorld& operator=(const CleanWorld&) = delete;
    ~CleanWorld();

private:
    TempFolder temp_;
};

}  // namespace vxhost
