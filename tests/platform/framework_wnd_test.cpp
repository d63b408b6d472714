// The class library's window object: how its top-level windows pass a system-colour change on.
#include "framework/wnd.h"
#include "gdi/syscolors.h"
#include "window/metrics.h"
#include "window_test_support.h"

namespace {

using vx::test::Received;

class FrameworkWnd : public vx::test::RecordingWindows {
protected:
    void TearDown() override {
        vx::ResetSysColors();
        RecordingWindows::TearDown();
    }
    // The colour-change notices among the messages received since the last call.
    std::vector<HWND> Told() {
        std::vector<HWND> told;
        for (const Received& r : Take())
            if (r.message == WM_SYSCOLORCHANGE) told.push_back(r.window);
        return told;
    }
};

TEST_F(FrameworkWnd, ATopLevelWindowPassesAColourChangeOnToEachDescendantOnce) {
    LPCSTR plain = AfxRegisterWndClass(0);
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, plain, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    HWND child = Child(frame.m_hWnd, 0, 0, 20, 20);
    HWND grandchild = Child(child, 0, 0, 5, 5);
    // A child window of the class library does not pass it on again.
    CWnd inner;
    ASSERT_TRUE(inner.CreateEx(0, plain, "", WS_CHILD | WS_VISIBLE, 30, 0, 20, 20, frame.m_hWnd, nullptr));
    HWND innerChild = Child(inner.m_hWnd, 0, 0, 5, 5);
    // A window outside the class library passes nothing on.
    HWND other = Top(0, 0, 10, 10);
    Child(other, 0, 0, 5, 5);
    Take();

    const int index = COLOR_BTNFACE;
    const COLORREF colour = RGB(10, 20, 30);
    ASSERT_TRUE(SetSysColors(1, &index, &colour));
    EXPECT_EQ(Told(), (std::vector<HWND>{child, grandchild, innerChild, other}));
}

}  // namespace
