// Buttons in fake containers with the General page open on them in a property frame, as a
// designer's container opens it: the page comes from the real module's class factory (it fills
// its lists from the type library in the module's file), and the module is registered in a
// registry of the test's own, so the buttons' type information is found as in a container; dialog controls are driven as a user drives them, and what the
// system shows (message boxes, modal dialogs, help) is recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "com/variant_value.h"
#include "control/control.h"
#include "fake_container.h"
#include "propframe/property_frame.h"
#include "module_loaded.h"

namespace vxtest {

class PageTest : public ::testing::Test {
protected:
    PageTest();
    ~PageTest() override;

    // A new button, reset as a new control, of that size in pixels.
    CVXCmdCtrl* AddButton(int width = 100, int height = 30);
    // The General page on every button added so far, followed by the stock pages of `stock`.
    void OpenPage(std::vector<CLSID> stock = {});

    vx::Variant Get(CVXCmdCtrl* button, const char* property);
    void Put(CVXCmdCtrl* button, const char* property, const vx::Variant& value);

    HWND Item(int id);
    std::string Text(int id);
    int Checked(int id);
    int Selection(int id);
    std::vector<std::string> Entries(int id);
    void Type(int id, const std::string& text);
    void Click(int id);
    void Pick(int id, int position);

    std::unique_ptr<TemporaryDefaults> defaults = std::make_unique<TemporaryDefaults>();
    vx::testing::TempFolder registryFolder;
    vx::testing::LoadedModule module;
    std::unique_ptr<vx::PropertyFrame> frame;
    std::vector<std::string> messages;  // message boxes shown
    std::vector<std::string> dialogs;   // titles of the modal dialogs run

private:
    Log log_;
    std::vector<ComPtr<FakeSite>> sites_;
    std::vector<CVXCmdCtrl*> buttons_;
};

}  // namespace vxtest
