// Runs vxhost on every tests/host/scripts/*.vxs, with the fake control module registered in
// place of the real one, and on every tests/host/module_scripts/*.vxs with the real module
// built beside vxhost, and compares its standard output with the .out file beside it. A
// script's first line may say `# exit N` (default 0) and `# stderr: TEXT` lines say what
// standard error holds. The real module's scripts run in a copy of their folder, so the sets
// they save stay out of the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host_process.h"
#include "world/temp_folder.h"

namespace vxhost {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(VX_SOURCE_DIR) / "tests/host/scripts";
const std::filesystem::path kModuleScripts = std::filesystem::path(VX_SOURCE_DIR) / "tests/host/module_scripts";
const std::filesystem::path kRealModule = std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Expectation {
    int status = 0;
    std::string errors;
};

Expectation ExpectationOf(const std::string& script) {
    Expectation expected;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line) && line.starts_with("# ")) {
        if (line.starts_with("# exit ")) expected.status = std::stoi(line.substr(7));
        if (line.starts_with("# stderr: ")) expected.errors += line.substr(10) + "\n";
    }
    return expected;
}

std::vector<std::string> ScriptNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".vxs") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `folder`'s script `name`, which sits in `runIn` (the folder or a copy of it).
void ExpectOutFile(const std::filesystem::path& folder, const std::string& name, const std::string& module,
                   const std::filesystem::path& runIn) {
    const std::filesystem::path script = runIn / (name + ".vxs");
    const Expectation expected = ExpectationOf(ReadFile(script));
    const HostRun run = RunHost({"script", "--module", module, script.string()});
    EXPECT_EQ(run.out, ReadFile(folder / (name + ".out")));
    EXPECT_EQ(run.errors, expected.errors);
    EXPECT_EQ(run.status, expected.status);
}

class ScriptFileTest : public testing::TestWithParam<std::string> {};

TEST_P(ScriptFileTest, PrintsWhatItsOutFileSays) { ExpectOutFile(kScripts, GetParam(), FakeModulePath(), kScripts); }

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFileTest, testing::ValuesIn(ScriptNames(kScripts)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

class ModuleScriptFileTest : public testing::TestWithParam<std::string> {};

TEST_P(ModuleScriptFileTest, PrintsWhatItsOutFileSaysWithTheRealModule) {
    if (!std::filesystem::exists(kRealModule)) GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const TempFolder copy("vxhost-scripts");
    std::filesystem::copy(kModuleScripts, copy.path(), std::filesystem::copy_options::recursive);
    ExpectOutFile(kModuleScripts, GetParam(), kRealModule.string(), copy.path());
}

INSTANTIATE_TEST_SUITE_P(ModuleScripts, ModuleScriptFileTest, testing::ValuesIn(ScriptNames(kModuleScripts)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace vxhost
