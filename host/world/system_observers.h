// What the system shows the user during a run, printed as it happens: message boxes and modal
// dialogs (answered at once with their default button) and help requests.
#pragma once

#include <ostream>

#include "window/dialog.h"
#include "window/message_box.h"

namespace vxhost {

class SystemObservers {
public:
    explicit SystemObservers(std::ostream& out);
    SystemObservers(const SystemObservers&) = delete;
    SystemObservers& operator=(const SystemObservers&) = delete;
    ~SystemObservers();

private:
    vx::MessageBoxObserver previousMessageBox_;
    vx::ModalDialogObserver previousDialog_;
};

}  // namespace vxhost
