#include "world/system_observers.h"

#include <iterator>

#include "script/lexer.h"
#include "system/help.h"

namespace vxhost {
namespace {

// The button a user accepts by pressing Enter: the box's first button, or the one its
// MB_DEFBUTTON2/3 bits name.
int DefaultButton(UINT type) {
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK}, {IDOK, IDCANCEL, IDCANCEL}, {3, 4, 5}, {6, 7, IDCANCEL}, {6, 7, 7}, {4, IDCANCEL, IDCANCEL},
    };  // OK; OK Cancel; Abort Retry Ignore; Yes No Cancel; Yes No; Retry Cancel
    const UINT buttons = type & 0xF;
    const UINT which = (type >> 8) & 0xF;
    return buttons < std::size(kButtons) && which < 3 ? kButtons[buttons][which] : IDOK;
}

}  // namespace

SystemObservers::SystemObservers(std::ostream& out) {
    previousMessageBox_ = vx::SetMessageBoxObserver([&out](const std::string& text, const std::string&, UINT type) {
        out << "message " << QuoteString(text) << '\n';
        return DefaultButton(type);
    });
    previousDialog_ = vx::SetModalDialogObserver([&out](HWND dialog, const std::string& title) {
        out << "dialog open " << QuoteString(title) << '\n';
        vx::PressDefaultButton(dialog);
        out << "dialog closed\n";
    });
    vx::SetHelpObserver([&out](const vx::HelpRequest& request) {
        out << "help " << QuoteString(request.file) << ' ' << request.data << '\n';
    });
}

SystemObservers::~SystemObservers() {
    vx::SetHelpObserver({});
    vx::SetModalDialogObserver(std::move(previousDialog_));
    vx::SetMessageBoxObserver(std::move(previousMessageBox_));
}

}  // namespace vxhost
