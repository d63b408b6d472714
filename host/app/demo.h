// The demo `vxhost` runs without arguments: the record navigator form over the sample
// database, both shipped inside the program. The database is made on the first run in the
// user's data folder ($XDG_DATA_HOME/tessarin, else ~/.local/share/tessarin), and Ctrl+S saves
// the form there as demo.vxf, which the demo then starts from (delete it for the original).
// With a display the form runs in a window; without one it is rendered to demo.png in that folder.
#pragma once

#include <filesystem>

namespace vxhost {

std::filesystem::path UserDataFolder();

// Makes the sample database at `file` from the shipped SQL unless it exists; false, with the
// reason on standard error, when it cannot.
bool EnsureDemoDatabase(const std::filesystem::path& file);

int RunDemo();

}  // namespace vxhost
