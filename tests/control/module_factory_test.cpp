// Buttons made through the real module's class factory, as a container makes them: every
// request gives a new control, the module stays loaded while one lives, a new button takes its
// size from the module's defaults store, and the control's errors name the module's help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "VXCmdLib.h"
#include "com/bstr.h"
#include "com/invoke.h"
#include "com/variant_value.h"
#include "module_loaded.h"

namespace {

using vx::testing::LoadedModule;
using vx::testing::ModuleSandbox;

class ModuleFactory : public ModuleSandbox {
protected:
    // Loads the module now: its start reads the registry and the INI file set up before.
    void Load() {
        module_.emplace();
        ASSERT_NE(module_->handle(), nullptr);
        ASSERT_EQ(module_->GetClassObject(VXCmdLib::CLSID_VXCmdBtn, IID_IClassFactory,
                                          reinterpret_cast<void**>(factory_.Put())),
                  S_OK);
    }

    ComPtr<IDispatch> CreateButton() {
        ComPtr<IDispatch> button;
        EXPECT_EQ(factory_->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(button.Put())), S_OK);
        return button;
    }

    static DISPID IdOf(IDispatch* button, const char* name) {
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(vx::GetIDOfName(button, std::string_view(name), &id), S_OK) << name;
        return id;
    }

    // Declared before the factory, so the factory is released before the module goes.
    std::optional<LoadedModule> module_;
    ComPtr<IClassFactory> factory_;
};

TEST_F(ModuleFactory, CreatesANewControlOnEveryRequest) {
    Load();
    std::vector<ComPtr<IDispatch>> buttons;
    for (int i = 0; i < 4; ++i) {
        buttons.push_back(CreateButton());
        ASSERT_TRUE(buttons.back());
        for (std::size_t j = 0; j + 1 < buttons.size(); ++j) EXPECT_NE(buttons[j].Get(), buttons.back().Get());
    }
    EXPECT_EQ(module_->CanUnloadNow(), S_FALSE) << "buttons are alive";
    buttons.clear();
    EXPECT_EQ(module_->CanUnloadNow(), S_OK);
}

TEST_F(ModuleFactory, ANewButtonTakesItsSizeFromTheModulesDefaults) {
    std::filesystem::create_directories(folder_.path() / "windows");
    vx::testing::WriteBytes(folder_.path() / "windows" / "BL4WIN.INI",
                            "[VXCmd Settings]\r\nWidth=120\r\nHeight=40\r\n");
    Load();
    ComPtr<IDispatch> button = CreateButton();
    ASSERT_TRUE(button);
    vx::Variant width;
    vx::Variant height;
    ASSERT_EQ(vx::GetProperty(button.Get(), IdOf(button.Get(), "HdnWidth"), width.Put()), S_OK);
    ASSERT_EQ(vx::GetProperty(button.Get(), IdOf(button.Get(), "HdnHeight"), height.Put()), S_OK);
    EXPECT_EQ(width.Get()->lVal, 120);
    EXPECT_EQ(height.Get()->lVal, 40);
}

// The help directory value (none: the module's folder) and the help file a refused property
// assignment names.
struct HelpFileCase {
    const char* name;
    const char* directory;
    std::string expected;
};

void PrintTo(const HelpFileCase& c, std::ostream* out) { *out << c.name; }

class ModuleHelpFile : public ModuleFactory, public ::testing::WithParamInterface<HelpFileCase> {};

TEST_P(ModuleHelpFile, ErrorsNameTheHelpFileInTheHelpDirectory) {
    const HelpFileCase& c = GetParam();
    if (c.directory) SetDefaultValue(HKEY_CLASSES_ROOT, "Software\\Tessarin\\Brimlock\\HelpDirectory", c.directory);
    Load();
    ComPtr<IDispatch> button = CreateButton();
    ASSERT_TRUE(button);
    EXCEPINFO info{};
    ASSERT_EQ(vx::PutProperty(button.Get(), IdOf(button.Get(), "BevelWidth"), *vx::Variant(short{11}).Get(), &info),
              DISP_E_EXCEPTION);
    EXPECT_EQ(AnsiFromBstr(info.bstrDescription), "Bevel must be a number from 0 to 10");
    EXPECT_EQ(AnsiFromBstr(info.bstrHelpFile), c.expected);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
}

const HelpFileCase kHelpFileCases[] = {
    {"RegisteredDirectory", "C:\\Docs", "C:\\Docs/VXCmd.HLP"},
    // No separator check: a value that ends in one gives two in a row.
    {"RegisteredDirectoryWithTrailingSeparator", "C:\\Docs\\", "C:\\Docs\\/VXCmd.HLP"},
    {"ModuleFolder", nullptr,
     std::filesystem::path(vx::testing::kModuleFile).parent_path().string() + "/Help/VXCmd.HLP"},
};

INSTANTIATE_TEST_SUITE_P(Registry, ModuleHelpFile, ::testing::ValuesIn(kHelpFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
