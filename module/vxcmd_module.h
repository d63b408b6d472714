// CVXCmdModule: the module object of VXCmd32.OCX. It exists once per loaded module, sets the
// help file every help request of the module uses and owns the defaults store.
#pragma once

#include <string>

#include "framework/module.h"
#include "framework/module_state.h"

class CVXCmdModule : public COleControlModule {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
};

// The module's own platform state, made on first use so that static objects of any file of
// the module (its factories, its start) can reach it while they are constructed.
AFX_MODULE_STATE* VXCmdModuleState();

// The folder of the help file: HKEY_CLASSES_ROOT\Software\Tessarin\Brimlock\HelpDirectory's
// unnamed value as it stands, else the "Help" folder beside the module (module/help_folder.h).
std::string GetHelpDirectory();
