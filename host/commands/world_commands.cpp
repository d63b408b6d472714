// World and form: the Windows directory and the defaults store's profile file.
#include <sstream>

#include "commands/command.h"
#include "system/file_io.h"
#include "system/paths.h"

namespace vxhost {
namespace {

// The control keeps its defaults in this profile file of the Windows directory.
constexpr const char* kDefaultsFile = "BL4WIN.INI";

void WindowsDirectory(Session& session, Arguments& args) {
    const std::filesystem::path path = session.Resolve(args.Text("PATH"));
    args.End();
    vx::SetWindowsDirectory(path);
}

void PrintIni(Session& session, Arguments& args) {
    args.End();
    const auto bytes = vx::ReadFileBytes(vx::WindowsDirectory() / kDefaultsFile);
    if (!bytes) {
        session.out() << "ini none\n";
        return;
    }
    std::istringstream lines(*bytes);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        session.out() << "ini: " << line << '\n';
    }
}

constexpr Command kCommands[] = {
    {"windir", WindowsDirectory},
    {"ini", PrintIni},
};

}  // namespace

std::span<const Command> WorldCommands() { return kCommands; }

}  // namespace vxhost
