/*
 * Runs the About dialog modally, so AboutBox returns only after it closes.
 */
#include "designtime/about_box.h"

#include "control/control.h"
#include "framework/dialog.h"
#include "resources/resource.h"

void ShowAboutBox() {
    CDialog about(IDD_ABOUTBOX_VXCMD);
    about.DoModal();
}

void CVXCmdCtrl::AboutBox() { ShowAboutBox(); }
