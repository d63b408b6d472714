// Message boxes drawn by the dialog manager: the standard icon, the text beside it, the buttons
// of the box's type centred below, Enter on the default button, Escape answering as the type
// allows, and buttons of the caller's own.
#include <gtest/gtest.h>

#include <functional>

#include "gdi/icon.h"
#include "window/dialog_icon.h"
#include "window/dialog_system_icons.h"
#include "window/message_box_dialog.h"
#include "window/window_object.h"
#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

class MessageBoxDialogTest : public DialogInputTest {
protected:
    void SetUp() override {
        DialogInputTest::SetUp();
        owner_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        SetModalDialogObserver(std::move(previous_));
        DialogInputTest::TearDown();
    }
    // Shows a box of `type`; `user` acts on the open box.
    int Run(UINT type, std::function<void(HWND box)> user, const std::string& text = "Delete this customer?") {
        previous_ = SetModalDialogObserver([user](HWND box, const std::string&) { user(box); });
        return ShowMessageBoxDialog(owner_, text, "Customers", type);
    }
    static void Press(HWND box, int virtualKey) {
        const MSG msg = {GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0, 0, {}};
        IsDialogMessageA(box, &msg);
    }
    static std::vector<std::string> ButtonTexts(HWND box) {
        std::vector<std::string> texts;
        for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
            if (HWND button = GetDlgItem(box, id)) {
                char text[32] = {};
                GetWindowTextA(button, text, sizeof text);
                RECT rect;
                GetWindowRect(button, &rect);
                texts.push_back(std::to_string(rect.left) + ":" + text);
            }
        }
        std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        for (std::string& text : texts) text = text.substr(text.find(':') + 1);
        return texts;
    }

    HWND owner_ = nullptr;
    ModalDialogObserver previous_;
};

TEST_F(MessageBoxDialogTest, TheBoxShowsItsIconTextAndButtonsInTheClassicLayout) {
    Run(MB_YESNOCANCEL | MB_ICONHAND, [](HWND box) {
        EXPECT_EQ(ButtonTexts(box), (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
        char title[64] = {};
        GetWindowTextA(box, title, sizeof title);
        EXPECT_STREQ(title, "Customers");
        EXPECT_EQ(GetFocus(), GetDlgItem(box, IDYES));
        PaintInvalidWindows();
        // The icon at the left and the text beside it, above the row of buttons, which stands
        // in the middle of the box.
        RECT client, yes, cancel;
        GetWindowRect(box, &client);
        GetWindowRect(GetDlgItem(box, IDYES), &yes);
        GetWindowRect(GetDlgItem(box, IDCANCEL), &cancel);
        EXPECT_LE(std::abs((yes.left - client.left) - (client.right - cancel.right)), 1);
        HWND icon = nullptr, text = nullptr;
        for (HWND child : FindWindowObject(box)->children) {
            char caption[64] = {};
            GetWindowTextA(child, caption, sizeof caption);
            if (std::string(caption) == "Delete this customer?") text = child;
            if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && KindOfDialogControl(child) == DialogControlKind::text)
                icon = child;
        }
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(text, nullptr);
        RECT iconRect, textRect;
        GetWindowRect(icon, &iconRect);
        GetWindowRect(text, &textRect);
        EXPECT_EQ(iconRect.right - iconRect.left, 32);
        EXPECT_LT(iconRect.right, textRect.left);
        EXPECT_LT(std::max(iconRect.bottom, textRect.bottom), yes.top);
        // The error icon: a red disc with a white cross.
        const auto& picture = *FindWindowObject(icon)->surface;
        EXPECT_EQ(picture.At(6, 16), 0xFF0000u);
        EXPECT_EQ(picture.At(16, 16), 0xFFFFFFu);
        UserClicks(GetDlgItem(box, IDNO));
    });
}

TEST_F(MessageBoxDialogTest, EnterPressesTheDefaultButtonAndEscapeAnswersAsTheTypeAllows) {
    const struct {
        UINT type;
        int key;
        int answer;
    } cases[] = {
        {MB_YESNO, VK_RETURN, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO},
        {MB_YESNO, VK_ESCAPE, IDNO},
        {MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_OK, VK_ESCAPE, IDOK},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, VK_ESCAPE, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.key));
        EXPECT_EQ(Run(c.type, [&](HWND box) { Press(box, c.key); }), c.answer);
    }
    // A box with neither Cancel nor No stays open for Escape until a button is chosen.
    EXPECT_EQ(Run(MB_ABORTRETRYIGNORE, [](HWND box) {
                  Press(box, VK_ESCAPE);
                  EXPECT_FALSE(IsDialogEnded(box));
                  UserClicks(GetDlgItem(box, IDIGNORE));
              }),
              IDIGNORE);
}

TEST_F(MessageBoxDialogTest, ABoxOfTheCallersOwnButtonsAnswersWithTheirIds) {
    static constexpr MessageBoxButton kChoices[] = {{IDYES, "&Save"}, {IDNO, "Do&n't Save"}, {IDCANCEL, "Cancel"}};
    previous_ = SetModalDialogObserver([](HWND box, const std::string&) {
        EXPECT_EQ(ButtonTexts(box), (std::vector<std::string>{"&Save", "Do&n't Save", "Cancel"}));
        // Alt+N: the mnemonic of "Don't Save".
        const MSG msg = {GetFocus(), WM_SYSCHAR, 'n', 0, 0, {}};
        IsDialogMessageA(box, &msg);
    });
    EXPECT_EQ(ShowMessageBoxDialog(owner_, {"Save the changes to demo.vxf?", "Customers", IDI_EXCLAMATION, kChoices, IDYES, IDCANCEL}),
              IDNO);
    // Without anybody to answer, the default button does.
    SetModalDialogObserver({});
    EXPECT_EQ(ShowMessageBoxDialog(owner_, "Saved.", "Customers", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
}

TEST(SystemIcons, EachStandardIconIsMadeAndOtherNamesAreNot) {
    for (LPCSTR name : {IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON icon = LoadIconA(nullptr, name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(GetIconSize(icon).cx, 32);
        DestroyIcon(icon);
    }
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(LoadIconA(nullptr, "IDI_HAND"), nullptr);
}

}  // namespace
}  // namespace vx::test
