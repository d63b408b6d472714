#include "world/system_observers.h"

#include "script/lexer.h"
#include "system/help.h"

namespace vxhost {

SystemObservers::SystemObservers(std::ostream& out) {
    previousMessageBox_ = vx::SetMessageBoxObserver([&out](const std::string& text, const std::string&, UINT type) {
        out << "message " << QuoteString(text) << '\n';
        return vx::MessageBoxDefaultButton(type);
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
