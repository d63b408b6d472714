#include "designtime/about_box.h"

#include "control/control.h"
#include "framework/dialog.h"
#include "resources/dialog_templates.h"

void ShowAboutBox() {
    CDialog about(IDD_ABOUTBOX_VXCMD);
    about.DoModal();
}

void CVXCmdCtrl::AboutBox() { ShowAboutBox(); }
