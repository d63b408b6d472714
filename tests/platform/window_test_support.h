// A window class that records the messages its windows get, a fresh window system per test,
// and reactions a test can give a window for one message.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "system/clock.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/window.h"

namespace vx::test {

// Gives each test a freshly reset window system and a "Recording" window class whose procedure
// writes to the running fixture. A message is logged unless it is one of the noisy kinds, then
// goes to the reaction registered for that window and message, or else to DefWindowProcA. Tests
// create windows with Top and Child, register reactions with React and read the log with Take.
struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    friend bool operator==(const Received&, const Received&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Received& r) {
    return out << "{" << r.window << ", 0x" << std::hex << r.message << ", " << r.wParam << std::dec << "}";
}

class RecordingWindows : public ::testing::Test {
protected:
    // Messages worth comparing; the rest (creation, placement, text) only add noise.
    static bool Recorded(UINT message) {
        switch (message) {
        case WM_NCCREATE: case WM_CREATE: case WM_GETTEXT: case WM_GETTEXTLENGTH: case WM_SETTEXT:
        case WM_WINDOWPOSCHANGED: case WM_MOVE: case WM_SIZE: case WM_SHOWWINDOW: return false;
        default: return true;
        }
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // A window procedure is a plain callback without an object, so it finds the fixture
        // through this static pointer.
        auto* self = current;
        if (Recorded(message)) self->received.push_back({window, message, wParam});
        auto reaction = self->reactions.find({window, message});
        if (reaction != self->reactions.end()) {
            auto react = reaction->second;  // the reaction may remove itself
            return react(window, wParam, lParam);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    void SetUp() override {
        ResetWindows();
        ResetKeyState();
        ResetPointer();
        SetClockDriven(1000000000);
        current = this;
        WNDCLASSA recording{CS_DBLCLKS, &Procedure, 0, 0, nullptr, nullptr, LoadCursorA(nullptr, IDC_IBEAM), nullptr,
                            nullptr, "Recording"};
        ASSERT_TRUE(RegisterClassA(&recording));
    }
    void TearDown() override {
        // The windows go first: Procedure dereferences current, so a message arriving during the
        // reset still needs it.
        ResetWindows();
        current = nullptr;
    }

    HWND Top(int x, int y, int width, int height, DWORD style = WS_VISIBLE) {
        return CreateWindowExA(0, "Recording", "", WS_POPUP | style, x, y, width, height, nullptr, nullptr, nullptr,
                               nullptr);
    }
    HWND Child(HWND parent, int x, int y, int width, int height, DWORD style = WS_VISIBLE) {
        return CreateWindowExA(0, "Recording", "", WS_CHILD | style, x, y, width, height, parent, nullptr, nullptr,
                               nullptr);
    }
    void React(HWND window, UINT message, std::function<LRESULT(HWND, WPARAM, LPARAM)> reaction) {
        reactions[{window, message}] = std::move(reaction);
    }
    // Returns the log and leaves it empty, so each call yields only what arrived since the last
    // one.
    std::vector<Received> Take() { return std::exchange(received, {}); }

    std::vector<Received> received;
    // One reaction per window and message; setting another replaces it. Reactions also run for
    // messages that Recorded leaves out.
    std::map<std::pair<HWND, UINT>, std::function<LRESULT(HWND, WPARAM, LPARAM)>> reactions;
    static inline RecordingWindows* current = nullptr;
};

}  // namespace vx::test
