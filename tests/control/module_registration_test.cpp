// Self-registration of the real module: what DllRegisterServer leaves in the registry for
// containers, that DllUnregisterServer takes all of it away, and where the type library's help
// directory comes from.
#include <gtest/gtest.h>

#include <filesystem>

#include "VXCmdLib.h"
#include "com/guid.h"
#include "module/help_folder.h"
#include "module_loaded.h"
#include "ole/classinfo.h"
#include "typelib/typeinfo.h"
#include "typelib/typelib.h"

namespace {

using vx::testing::LoadedModule;
using vx::testing::ModuleSandbox;

// None of these paths names a root: ClassesValue opens them under HKEY_CLASSES_ROOT. Only
// kHelpDirectoryKey is also written under other roots, by the cases of HelpDirectory.
const std::string kClassKey = "CLSID\\" + GuidToString(VXCmdLib::CLSID_VXCmdBtn);
const std::string kProgId = "VXCMD.VXCmdCtrl.1";
const std::string kPageClassKey = "CLSID\\" + GuidToString(VXCmdLib::CLSID_VXCmdPropPage);
const std::string kTypeLibKey = "TypeLib\\" + GuidToString(VXCmdLib::LIBID_VXCmdLib);
const std::string kHelpDirectoryKey = "Software\\Tessarin\\Brimlock\\HelpDirectory";

// Appends "/Help" as text because the registered value is compared character by character: a
// module at "/b/VXCmd32.OCX" must give exactly "/b/Help".
std::string ModuleFolderHelp() {
    return std::filesystem::path(vx::testing::kModuleFile).parent_path().string() + "/Help";
}

// Goes through the platform's lookup for version 4.1 and language 0x409 (US English), so it is
// true only when the registration leads to a library that really loads, not merely when a key
// exists.
bool TypeLibRegistered() {
    ComPtr<ITypeLib> library;
    return SUCCEEDED(LoadRegTypeLib(VXCmdLib::LIBID_VXCmdLib, 4, 1, 0x409, library.Put()));
}

class ModuleRegistration : public ModuleSandbox {
protected:
    // A member of the derived class, so the module loads after ModuleSandbox has redirected the
    // registry and the Windows directory, and unloads before they are reset. Moving it into the
    // base ahead of that redirection would let the module's start see the machine's own settings.
    LoadedModule module_;
};

TEST_F(ModuleRegistration, RegisteringListsTheControlWithItsTypeLibrary) {
    ASSERT_NE(module_.handle(), nullptr);
    ASSERT_EQ(module_.RegisterServer(), S_OK);

    EXPECT_EQ(ClassesValue(kClassKey), "Tessarin Command Button");
    const std::optional<std::string> server = ClassesValue(kClassKey + "\\InprocServer32");
    ASSERT_TRUE(server);
    // Compares the files rather than the spelling of their paths, so the module may register its
    // path in another form than kModuleFile.
    EXPECT_TRUE(std::filesystem::equivalent(*server, vx::testing::kModuleFile)) << *server;
    EXPECT_EQ(ClassesValue(kClassKey + "\\ProgID"), kProgId);
    EXPECT_EQ(ClassesValue(kProgId + "\\CLSID"), GuidToString(VXCmdLib::CLSID_VXCmdBtn));
    // Only the key's presence counts here. ClassesValue gives an empty string for a key without a
    // default value, and an optional holding an empty string is still true; a missing key gives
    // nullopt, which the next check relies on.
    EXPECT_TRUE(ClassesValue(kClassKey + "\\Control"));
    EXPECT_FALSE(ClassesValue(kClassKey + "\\Insertable"));
    // The flags are stored as decimal text, so 0x21191 is expected as "135569". The last part of
    // the key is the drawing aspect, 1 for DVASPECT_CONTENT.
    EXPECT_EQ(ClassesValue(kClassKey + "\\MiscStatus\\1"), std::to_string(0x21191));
    EXPECT_EQ(ClassesValue(kClassKey + "\\TypeLib"), GuidToString(VXCmdLib::LIBID_VXCmdLib));
    EXPECT_EQ(ClassesValue(kClassKey + "\\Version"), "4.1");
    EXPECT_TRUE(TypeLibRegistered());

    EXPECT_EQ(ClassesValue(kPageClassKey), "Tessarin Command Property Page");
    const std::optional<std::string> pageServer = ClassesValue(kPageClassKey + "\\InprocServer32");
    ASSERT_TRUE(pageServer);
    EXPECT_TRUE(std::filesystem::equivalent(*pageServer, vx::testing::kModuleFile)) << *pageServer;
}

TEST_F(ModuleRegistration, RemovingLeavesNeitherTheClassNorTheTypeLibrary) {
    ASSERT_EQ(module_.RegisterServer(), S_OK);
    ASSERT_EQ(module_.UnregisterServer(), S_OK);

    EXPECT_FALSE(ClassesValue(kClassKey));
    EXPECT_FALSE(ClassesValue(kProgId));
    EXPECT_FALSE(ClassesValue(kPageClassKey));
    // Looks at the key itself as well as loading through it: a half-removed registration could
    // fail to load and still leave keys behind.
    EXPECT_FALSE(ClassesValue(kTypeLibKey));
    EXPECT_FALSE(TypeLibRegistered());
    // Removing what is not there is no failure.
    EXPECT_EQ(module_.UnregisterServer(), S_OK);
}

TEST_F(ModuleRegistration, ARegisteredButtonDescribesItsClassAndDispatchInterface) {
    ASSERT_EQ(module_.RegisterServer(), S_OK);
    // The COM pointers are locals of the test, so they are released before the fixture's module_
    // unloads the code that their Release calls run in.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module_.GetClassObject(VXCmdLib::CLSID_VXCmdBtn, IID_IClassFactory, factory.PutVoid()), S_OK);
    ComPtr<IProvideClassInfo> classInfo;
    ASSERT_EQ(factory->CreateInstance(nullptr, uuidof<IProvideClassInfo>(), classInfo.PutVoid()), S_OK);
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(classInfo->GetClassInfo(coclass.Put()), S_OK);
    // One variable serves both names. GetDocumentation hands the caller a new string each time, so
    // the first must be freed before the second call overwrites the pointer. MEMBERID_NIL asks for
    // the name of the type itself, not of a member.
    BSTR name = nullptr;
    ASSERT_EQ(coclass->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(AnsiFromBstr(name), "VXCmdBtn");
    SysFreeString(name);

    ComPtr<IDispatch> dispatch = classInfo.As<IDispatch>();
    ComPtr<ITypeInfo> dispinterface;
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0x409, dispinterface.Put()), S_OK);
    ASSERT_EQ(dispinterface->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(AnsiFromBstr(name), "_DVXCmd");
    SysFreeString(name);
}

TEST_F(ModuleRegistration, ClassObjectsExistOnlyForTheModulesClasses) {
    const GUID other = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    // Starts out pointing at itself, which is simply a value that is not null, so the check below
    // proves that a refused request clears the caller's pointer.
    void* factory = &factory;
    EXPECT_EQ(module_.GetClassObject(other, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    // The library's GUID belongs to the module but names no class, so it must be refused just like
    // a foreign one.
    EXPECT_EQ(module_.GetClassObject(VXCmdLib::LIBID_VXCmdLib, IID_IClassFactory, &factory),
              CLASS_E_CLASSNOTAVAILABLE);
    // Refused requests must not leave a count behind that would keep the module loaded.
    EXPECT_EQ(module_.CanUnloadNow(), S_OK);
}

// Where the help-directory value stands (or nothing), and the help directory the type library
// is then registered with.
struct HelpDirectoryCase {
    const char* name;
    // Null means that no value is written at all, and `value` is then not used.
    HKEY root;
    const char* value;
    bool registered;  // false: the module's folder and "/Help" apply
};

void PrintTo(const HelpDirectoryCase& c, std::ostream* out) { *out << c.name; }

// Derives from ModuleSandbox and not from ModuleRegistration, whose member would load the module
// before the test body could write the help-directory value.
class HelpDirectory : public ModuleSandbox, public ::testing::WithParamInterface<HelpDirectoryCase> {};

TEST_P(HelpDirectory, ComesFromTheClassesRootValueOrTheModulesFolder) {
    const HelpDirectoryCase& c = GetParam();
    if (c.root) SetDefaultValue(c.root, kHelpDirectoryKey, c.value);
    // Loaded only after the value is in place, because the module works out its help path when it
    // starts.
    LoadedModule module;
    ASSERT_EQ(module.RegisterServer(), S_OK);
    // A registered value must come through unchanged: "C:\Docs\" keeps its trailing separator and
    // gets no "/Help" added.
    EXPECT_EQ(ClassesValue(kTypeLibKey + "\\4.1\\HELPDIR"), c.registered ? c.value : ModuleFolderHelp());
}

// The last two cases put the same value under other roots and expect the module's folder, which
// shows that only HKEY_CLASSES_ROOT is consulted.
const HelpDirectoryCase kHelpDirectoryCases[] = {
    {"NoKey", nullptr, "", false},
    {"ClassesRoot", HKEY_CLASSES_ROOT, "C:\\Docs", true},
    {"ClassesRootWithTrailingSeparator", HKEY_CLASSES_ROOT, "C:\\Docs\\", true},
    {"LocalMachineOnly", HKEY_LOCAL_MACHINE, "C:\\Docs", false},
    {"CurrentUserOnly", HKEY_CURRENT_USER, "C:\\Docs", false},
};

INSTANTIATE_TEST_SUITE_P(Registry, HelpDirectory, ::testing::ValuesIn(kHelpDirectoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Works on path text alone, so it needs neither a loaded module nor a sandbox. The last case has
// no separator to copy: "C:VXCmd32.OCX" ends its folder at the colon, and a backslash is supplied.
TEST(HelpFolder, IsBesideTheModuleWithTheSeparatorItsPathUses) {
    const struct {
        const char* module;
        const char* folder;
    } kCases[] = {
        {"/usr/lib/tessarin/VXCmd32.OCX", "/usr/lib/tessarin/Help"},
        {"C:\\Program Files\\Tessarin\\VXCmd32.OCX", "C:\\Program Files\\Tessarin\\Help"},
        {"C:\\VXCmd32.OCX", "C:\\Help"},
        {"C:VXCmd32.OCX", "C:\\Help"},
    };
    for (const auto& c : kCases) EXPECT_EQ(HelpFolderBeside(c.module), c.folder) << c.module;
}

}  // namespace
