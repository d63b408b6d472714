// World and form: the system version, colours and screen, the Windows directory and the
// defaults store's profile file.
#include <sstream>

#include "commands/command.h"
#include "gdi/dc.h"
#include "gdi/surface.h"
#include "script/script_error.h"
#include "system/file_io.h"
#include "system/paths.h"
#include "system/version.h"
#include "window/metrics.h"

namespace vxhost {
namespace {

// The control keeps its defaults in this profile file of the Windows directory.
constexpr const char* kDefaultsFile = "BL4WIN.INI";

void Platform(Session&, Arguments& args) {
    static constexpr std::string_view kSettings[] = {"osversion"};
    // The result is not needed while there is one setting; the call takes the word and checks it
    // against the list.
    args.Choice("SETTING", kSettings);
    const LONG major = args.Integer("N");
    args.End();
    // Tested before the cast, which would turn -1 into 4294967295.
    if (major < 0) throw ScriptError("the system version is not negative");
    vx::SetSystemMajorVersion(static_cast<DWORD>(major));
}

// The script writes colours as 0xRRGGBB; the system keeps them as COLORREF 0x00BBGGRR.
void SystemColour(Session&, Arguments& args) {
    const int index = args.Integer("INDEX");
    const auto rgb = static_cast<DWORD>(args.Integer("0xRRGGBB"));
    args.End();
    // One test refuses both excess and negative numbers, since -1 has become 0xFFFFFFFF in the
    // cast to DWORD.
    if (rgb > 0xFFFFFF) throw ScriptError("a colour is 0xRRGGBB");
    // 0xFF8000 splits into red FF, green 80 and blue 00, which RGB packs as 0x000080FF.
    const COLORREF colour = RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
    if (!SetSysColors(1, &index, &colour)) throw ScriptError("no system colour " + std::to_string(index));
}

void Screen(Session& session, Arguments& args) {
    const LONG width = args.Integer("W");
    const LONG height = args.Integer("H");
    args.End();
    if (width <= 0 || height <= 0) throw ScriptError("a screen is at least 1 x 1");
    if (!vx::SetScreenSize(width, height))
        throw ScriptError("a screen holds at most " + std::to_string(vx::kMaxSurfacePixels) + " pixels");
    // Runs after the new size has been accepted, so the form's window is fitted to that size; a
    // refused size throws first and leaves the form as it was.
    session.form().window().FitScreen();
}

// The directory set here is where `ini` looks for the profile file from then on.
void WindowsDirectory(Session& session, Arguments& args) {
    const std::filesystem::path path = session.Resolve(args.Text("PATH"));
    args.End();
    vx::SetWindowsDirectory(path);
}

void PrintIni(Session& session, Arguments& args) {
    args.End();
    // A file that cannot be read prints `ini none`, while an empty one prints nothing at all.
    const auto bytes = vx::ReadFileBytes(vx::WindowsDirectory() / kDefaultsFile);
    if (!bytes) {
        session.out() << "ini none\n";
        return;
    }
    std::istringstream lines(*bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // The file is read as raw bytes, so getline leaves the carriage return of a CRLF line end:
        // `A=1\r` is printed as `A=1`.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        session.out() << "ini: " << line << '\n';
    }
}

constexpr Command kCommands[] = {
    {"platform", Platform},
    {"syscolor", SystemColour},
    {"screen", Screen},
    {"windir", WindowsDirectory},
    {"ini", PrintIni},
};

}  // namespace

std::span<const Command> WorldCommands() { return kCommands; }

}  // namespace vxhost
