// Painting: the container's image of a control (kept for reading pixels, written as PNG) and
// the control's metafile picture written as a placeable WMF.
#include <cstdio>
#include <string_view>

#include "automation/automation_error.h"
#include "commands/command.h"
#include "commands/control_access.h"
#include "painting/control_painting.h"
#include "script/script_error.h"
#include "system/file_io.h"
#include "world/host_error.h"

namespace vxhost {
namespace {

// Pads to six digits, so 255 gives 0x0000FF. The buffer would hold even eight digits with the
// prefix and the terminator.
std::string Hex(DWORD rgb) {
    char text[12];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(rgb));
    return text;
}

// Renders into the control's lastImage whether or not a file is named; `pixel` and `pixels` read
// that image later.
void Render(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    std::optional<std::string> file;
    if (!args.AtEnd()) file = args.Text("FILE.png");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    SIZE size = {};
    HRESULT hr = control->GetSize(size);
    // A control that cannot give its size is not rendered, and its HRESULT is the one reported
    // below.
    if (SUCCEEDED(hr))
        hr = RenderControl(control->object(), control->window(), size, control->site().ambients().BackColorRgb(),
                           control->lastImage());
    if (FAILED(hr)) return PrintAutomationError(session.out(), hr);
    // A failure of the control is printed and the script goes on, but a file that cannot be
    // written throws.
    if (file && !control->lastImage()->WritePng(session.Resolve(*file)))
        throw HostError("cannot write " + session.Resolve(*file).string());
}

// The last image of the control; throws when the script has not rendered it.
const Image& LastImage(const std::string& name, HostedControl& control) {
    if (!control.lastImage()) throw ScriptError("no image of " + name + " yet: render it first");
    return *control.lastImage();
}

// Callers run this before image.Rgb, which they then call without a check of their own.
void CheckInside(const Image& image, LONG x, LONG y) {
    if (!image.Contains(x, y))
        throw ScriptError(std::to_string(x) + "," + std::to_string(y) + " lies outside the " +
                          std::to_string(image.width()) + "x" + std::to_string(image.height()) + " image");
}

// Reads the image as it was last rendered; a change to the control since then does not show until
// the next `render`.
void Pixel(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const LONG x = args.Integer("X");
    const LONG y = args.Integer("Y");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const Image& image = LastImage(name, *control);
    CheckInside(image, x, y);
    session.out() << "pixel " << name << ' ' << x << ' ' << y << " = " << Hex(image.Rgb(x, y)) << '\n';
}

// Prints one line for each row from the top, without the control's name.
void Pixels(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const LONG x = args.Integer("X");
    const LONG y = args.Integer("Y");
    const LONG width = args.Integer("W");
    const LONG height = args.Integer("H");
    args.End();
    // An empty block would put the far corner checked below before the near one.
    if (width <= 0 || height <= 0) throw ScriptError("a block is at least 1 x 1");
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const Image& image = LastImage(name, *control);
    CheckInside(image, x, y);
    // With two opposite corners inside, the whole block is inside: 3 x 2 at 4,5 checks 4,5 and
    // 6,6. The loops can then read without further checks.
    CheckInside(image, x + width - 1, y + height - 1);
    for (LONG row = y; row < y + height; ++row) {
        // The blank goes before each column but the first, so no row ends in one.
        for (LONG column = x; column < x + width; ++column)
            session.out() << (column == x ? "" : " ") << Hex(image.Rgb(column, row));
        session.out() << '\n';
    }
}

// Asks the control for its picture anew and does not use lastImage, so no earlier `render` is
// needed.
void Metafile(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const std::string file = args.Text("FILE.wmf");
    const LONG width = args.Integer("W");
    const LONG height = args.Integer("H");
    args.End();
    if (width <= 0 || height <= 0) throw ScriptError("a metafile's bounds are at least 1 x 1");
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    std::vector<BYTE> bytes;
    const HRESULT hr = ControlMetafile(control->object(), {width, height}, bytes);
    if (FAILED(hr)) return PrintAutomationError(session.out(), hr);
    const std::filesystem::path path = session.Resolve(file);
    // The view takes an explicit length because the binary data may hold zero bytes, which would
    // end a C string early.
    if (!vx::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        throw HostError("cannot write " + path.string());
}

constexpr Command kCommands[] = {
    {"render", Render},
    {"pixel", Pixel},
    {"pixels", Pixels},
    {"metafile", Metafile},
};

}  // namespace

std::span<const Command> PaintingCommands() { return kCommands; }

}  // namespace vxhost
