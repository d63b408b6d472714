// The help folder beside a module: the module's folder and "Help", written with the separator
// the module's path uses ('\' on Windows, '/' here).
#pragma once

#include <string>
#include <string_view>

inline std::string HelpFolderBeside(std::string_view modulePath) {
    const std::size_t cut = modulePath.find_last_of("\\/");
    if (cut == std::string_view::npos) {
        // A drive and a bare name ("C:VXCmd32.OCX"): the drive's folder.
        const std::size_t drive = modulePath.find(':');
        return std::string(modulePath.substr(0, drive == std::string_view::npos ? 0 : drive + 1)) + "\\Help";
    }
    return std::string(modulePath.substr(0, cut + 1)) + "Help";
}
