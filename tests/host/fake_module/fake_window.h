// The fake control's own window while it is active in place: it reports every message a
// container's input reaches it with as one line of text, and behaves just enough like a button
// for the host's inspection commands to see something: it holds the capture while the left
// button is down (until the release or cancel mode), shows the cross pointer over itself, and
// 500 ms after the last move over it shows a tooltip popup below itself that deactivation hides.
#pragma once

#include <functional>
#include <string>

#include "base/types.h"

namespace fake {

class FakeWindow {
public:
    using Report = std::function<void(const std::string&)>;

    // Null handle() when the window cannot be made.
    FakeWindow(HWND parent, const RECT& position, Report report);
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;
    ~FakeWindow();

    HWND handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowTip();
    void HideTip();

    HWND window_ = nullptr;
    HWND tip_ = nullptr;
    Report report_;
};

}  // namespace fake
