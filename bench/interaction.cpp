// Input through the message path: a press and release of the left button with its redraw
// (layout and paint), and a mouse move during a press that changes nothing.
#include <benchmark/benchmark.h>

#include "control/control.h"
#include "ole/object.h"
#include "ole/persist.h"
#include "window/input.h"
#include "window/message.h"
#include "window/paint.h"
#include "window/window.h"

namespace {

// A button in place on a form window, without a container site (the ambients take their
// defaults: run mode, UI alive).
class PlacedButton {
public:
    // Follows a container's order: create, size, InitNew, caption, then activation inside the form
    // window.
    PlacedButton() {
        vx::ResetWindows();
        WNDCLASSA form{};
        form.lpfnWndProc = DefWindowProcA;
        form.lpszClassName = "BenchForm";
        RegisterClassA(&form);
        form_ = CreateWindowExA(0, "BenchForm", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                                nullptr);
        control_ = new CVXCmdCtrl;
        control_->SetControlSize(100, 30);
        ComPtr<IPersistStreamInit> persist;
        control_->ExternalQueryInterface(uuidof<IPersistStreamInit>(), persist.PutVoid());
        persist->InitNew();
        control_->SetText("&Next record");
        ComPtr<IOleObject> object;
        control_->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
        // The rectangle is 100 wide (110 - 10) and 30 high (50 - 20), the same as the size set
        // above.
        const RECT place{10, 20, 110, 50};
        object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, form_, &place);
        // The first full paint is done here, so it does not count towards the first timed pass.
        vx::PaintInvalidWindows();
    }
    ~PlacedButton() {
        // The control leaves its in-place state while it is still referenced and its form still
        // exists; only then are the interface, the creation reference and the windows given up.
        ComPtr<IOleInPlaceObject> inPlace;
        control_->ExternalQueryInterface(uuidof<IOleInPlaceObject>(), inPlace.PutVoid());
        if (inPlace) inPlace->InPlaceDeactivate();
        inPlace.Reset();
        control_->ExternalRelease();
        vx::ResetWindows();
    }
    PlacedButton(const PlacedButton&) = delete;
    PlacedButton& operator=(const PlacedButton&) = delete;

    [[nodiscard]] HWND window() const { return control_->GetSafeHwnd(); }

private:
    HWND form_ = nullptr;
    CVXCmdCtrl* control_ = nullptr;
};

void BM_LeftPressAndReleaseWithRedraw(benchmark::State& state) {
    PlacedButton button;
    for (auto _ : state) {
        vx::SendMouseMessage(button.window(), WM_LBUTTONDOWN, POINT{10, 10}, vx::kLeftButton);
        // Painting after the press and again after the release keeps them as two redraws; with one
        // call at the end, both invalidations could merge into a single paint.
        vx::PaintInvalidWindows();
        vx::SendMouseMessage(button.window(), WM_LBUTTONUP, POINT{10, 10}, vx::kNoKeys);
        vx::PaintInvalidWindows();
    }
}
BENCHMARK(BM_LeftPressAndReleaseWithRedraw);

void BM_MouseMoveWithoutStateChange(benchmark::State& state) {
    PlacedButton button;
    // The press stays down during the whole loop, so each move is handled as part of a press. The
    // point (12, 10) lies inside the 100 x 30 button, as (10, 10) does.
    vx::SendMouseMessage(button.window(), WM_LBUTTONDOWN, POINT{10, 10}, vx::kLeftButton);
    vx::PaintInvalidWindows();
    const WPARAM flags = vx::MouseKeyFlags(vx::kLeftButton);
    const LPARAM point = MAKELONG(12, 10);
    for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(button.window(), WM_MOUSEMOVE, flags, point));
    // Ends the press before the button is deactivated by its destructor.
    vx::SendMouseMessage(button.window(), WM_LBUTTONUP, POINT{12, 10}, vx::kNoKeys);
}
BENCHMARK(BM_MouseMoveWithoutStateChange);

}  // namespace
