// Inspection of what the control shows through the window system: the accelerator it reports
// to its container, the pointer shape and its tooltip window.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "automation/automation_error.h"
#include "commands/command.h"
#include "commands/control_access.h"
#include "gdi/icon.h"
#include "ole/control_site.h"
#include "script/lexer.h"
#include "window/accelerator.h"
#include "window/cursor.h"
#include "window/window.h"

namespace vxhost {
namespace {

// Prints one line for each table entry, or a single `none` line.
void Accel(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const auto ole = ComPtr<IUnknown>(control->object()).As<IOleControl>();
    CONTROLINFO info = {};
    info.cb = sizeof info;
    const HRESULT hr = ole ? ole->GetControlInfo(&info) : E_NOINTERFACE;
    if (FAILED(hr)) return PrintAutomationError(session.out(), hr);
    // The table stays the control's; the container only reads it.
    std::vector<ACCEL> entries(info.hAccel ? static_cast<std::size_t>(CopyAcceleratorTableA(info.hAccel, nullptr, 0)) : 0);
    // The call with a null buffer above returned the number of entries; this one copies that many.
    if (!entries.empty()) CopyAcceleratorTableA(info.hAccel, entries.data(), static_cast<int>(entries.size()));
    // A cAccel of 0 counts as no accelerators even when the control hands over a table with
    // entries.
    if (entries.empty() || info.cAccel == 0) {
        session.out() << "accel " << name << " none\n";
        return;
    }
    for (const ACCEL& entry : entries) {
        // Even a key of four hex digits and a cmd of 65535 make 34 bytes with the terminator, so
        // the line fits.
        char line[64];
        std::snprintf(line, sizeof line, " fVirt=0x%02X key=0x%02X cmd=%u\n", entry.fVirt, entry.key, entry.cmd);
        session.out() << "accel " << name << line;
    }
}

void Cursor(Session& session, Arguments& args) {
    args.End();
    HCURSOR cursor = GetCursor();
    const std::string standard = vx::StandardCursorName(cursor);
    // The null handle is tested first, so it prints as default whatever name the lookup gave for
    // it.
    if (!cursor) {
        session.out() << "cursor default\n";
    } else if (!standard.empty()) {
        session.out() << "cursor " << standard << '\n';
    } else {
        // A cursor without a standard name is told apart by its size alone.
        const SIZE size = vx::GetIconSize(cursor);
        session.out() << "cursor icon(" << size.cx << 'x' << size.cy << ")\n";
    }
}

// A control's tooltip is a visible popup window that the control's window owns.
HWND FindTooltip(Session& session) {
    std::vector<HWND> owners;
    for (HostedControl* control : session.form().Controls()) {
        // Null windows must stay out of the list: GetParent returns null for a popup without an
        // owner, and a null entry would make each such popup pass for a tooltip.
        if (HWND window = control->window()) owners.push_back(window);
    }
    for (HWND window : vx::AllWindows()) {
        const bool popup = (static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_POPUP) != 0;
        // For a popup GetParent gives the owner, for a child window its parent, hence the style
        // test first. With several matches, the first in the order of AllWindows wins.
        if (popup && IsWindowVisible(window) && std::find(owners.begin(), owners.end(), GetParent(window)) != owners.end())
            return window;
    }
    return nullptr;
}

void Tooltip(Session& session, Arguments& args) {
    args.End();
    HWND tip = FindTooltip(session);
    if (!tip) {
        session.out() << "tooltip none\n";
        return;
    }
    // The extra character is room for the terminator that GetWindowTextA writes. The text is then
    // cut to the count really copied: `Save` needs a buffer of 5 and ends as 4.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(tip)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(tip, text.data(), static_cast<int>(text.size()))));
    RECT rect = {};
    GetWindowRect(tip, &rect);
    // Position and size are in screen coordinates: a rectangle from 10,20 to 110,40 prints as `at
    // 10,20 size 100x20`.
    session.out() << "tooltip " << QuoteString(text) << " at " << rect.left << ',' << rect.top << " size "
                  << rect.right - rect.left << 'x' << rect.bottom - rect.top << '\n';
}

constexpr Command kCommands[] = {
    {"accel", Accel},
    {"cursor", Cursor},
    {"tooltip", Tooltip},
};

}  // namespace

std::span<const Command> WindowInspectionCommands() { return kCommands; }

}  // namespace vxhost
