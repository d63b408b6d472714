// The window host's repaint: a form of 200 buttons painted and composed in full, and the pointer
// resting on one button after another along a row, where only what changed (the tooltip going
// from one button to the next) is painted and composed again; the counters say how many screen
// pixels a frame composed against the screen's size.
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <vector>

#include "app/class_registration.h"
#include "app/compositor.h"
#include "app/frame.h"
#include "app/running_form.h"
#include "session.h"
#include "world/clean_world.h"
#include "system/clock.h"
#include "window/input.h"
#include "window/paint.h"
#include "window/window.h"

namespace {

// `columns` x `rows` buttons of 48 x 24 with a caption each.
std::string GridForm(int columns, int rows) {
    std::ostringstream text;
    text << "Width = " << columns * 50 << "\nHeight = " << rows * 26 << "\n";
    for (int i = 0; i < columns * rows; ++i) {
        text << "[B" << i << "]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = " << (i % columns) * 50 << "\nTop = "
             << (i / columns) * 26 << "\nWidth = 48\nHeight = 24\nCaption = \"Button " << i << "\"\nToolTip = \"Tip "
             << i << "\"\n";
    }
    return text.str();
}

struct Bench {
    explicit Bench(int columns, int rows)
        : registered(Register()),
          form(vxhost::ParseFormFile(GridForm(columns, rows), "bench.vxf"), events, problems),
          compositor(form.window()) {
        vxhost::PaintFrame(compositor, nullptr);
    }
    static bool Register() {
        std::string problem;
        return SUCCEEDED(vxhost::RegisterModuleFile(vxhost::DefaultModulePath(), false, problem));
    }
    std::ostringstream events, problems;
    vxhost::CleanWorld world;
    bool registered;
    vxhost::RunningForm form;
    vxhost::Compositor compositor;
};

long Pixels(const std::vector<RECT>& areas) {
    long pixels = 0;
    for (const RECT& area : areas) pixels += (area.right - area.left) * (area.bottom - area.top);
    return pixels;
}

void FullRepaintOf200Buttons(benchmark::State& state) {
    Bench bench(20, 10);
    long composed = 0;
    for (auto _ : state) {
        InvalidateRect(bench.form.window(), nullptr, TRUE);
        for (const auto& item : bench.form.items()) InvalidateRect(item.window, nullptr, TRUE);
        composed = Pixels(vxhost::PaintFrame(bench.compositor, nullptr));
    }
    state.counters["composed_px"] = static_cast<double>(composed);
}
BENCHMARK(FullRepaintOf200Buttons)->Unit(benchmark::kMillisecond);

void HoverAlongARowOfButtons(benchmark::State& state) {
    // Tall enough for the tooltip below the row.
    Bench bench(10, 3);
    int column = 0;
    long composed = 0;
    long frames = 0;
    // The tooltip shows in a window of its own, as the host shows it.
    std::map<HWND, vxhost::Compositor> popups;
    for (auto _ : state) {
        column = (column + 1) % 10;
        vx::MovePointer({column * 50 + 24, 12}, vx::kNoKeys);
        vx::AdvanceClock(1100);  // past the tooltip's delay
        vxhost::DeliverQueuedMessages();
        std::erase_if(popups, [](const auto& popup) { return !IsWindowVisible(popup.first); });
        for (HWND handle : vx::AllWindows()) {
            if (handle != bench.form.window() && !(GetWindowLongA(handle, GWL_STYLE) & WS_CHILD) && IsWindowVisible(handle))
                popups.try_emplace(handle, handle);
        }
        std::vector<vxhost::FrameScreen> screens = {{&bench.compositor}};
        for (auto& [handle, popup] : popups) screens.push_back({&popup});
        vxhost::PaintFrame(screens);
        for (const auto& screen : screens) composed += Pixels(screen.changed);
        ++frames;
    }
    state.counters["composed_px_per_frame"] = static_cast<double>(composed) / static_cast<double>(frames);
    state.counters["screen_px"] = 500.0 * 78.0;
}
BENCHMARK(HoverAlongARowOfButtons)->Unit(benchmark::kMicrosecond);

}  // namespace
