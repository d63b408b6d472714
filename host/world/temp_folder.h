// A fresh folder under the system's temporary directory, removed with everything in it when
// the owner goes away.
#pragma once

#include <filesystem>
#include <string_view>

namespace vxhost {

class TempFolder {
public:
    // Throws HostError when the folder cannot be made.
    explicit TempFolder(std::string_view prefix);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vxhost
