// Runs vxhost on every tests/host/scripts/*.vxs, with the fake control module registered in
// place of the real one, and on every tests/host/scripts/module/*.vxs with the real module, and
// compares its standard output with the .out file beside the script. A script's first line may
// say `# exit N` (default 0) and `# stderr: TEXT` lines say what standard error holds. The real
// module's scripts save files, so they run in a copy of their folder, outside the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host_process.h"
#include "world/temp_folder.h"

namespace vxhost {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(VX_SOURCE_DIR) / "tests/host/scripts";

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

// Runs `script` with `moduleArgs` before its name and compares what it prints with `out`.
void ExpectScriptOutput(const std::filesystem::path& script, const std::filesystem::path& out,
                        const std::vector<std::string>& moduleArgs) {
    const Expectation expected = ExpectationOf(ReadFile(script));
    std::vector<std::string> args = {"script"};
    args.insert(args.end(), moduleArgs.begin(), moduleArgs.end());
    args.push_back(script.string());
    const HostRun run = RunHost(args);
    EXPECT_EQ(run.out, ReadFile(out));
    EXPECT_EQ(run.errors, expected.errors);
    EXPECT_EQ(run.status, expected.status);
}

std::string ParamName(const testing::TestParamInfo<std::string>& info) { return info.param; }

class ScriptFileTest : public testing::TestWithParam<std::string> {};

TEST_P(ScriptFileTest, PrintsWhatItsOutFileSays) {
    ExpectScriptOutput(kScripts / (GetParam() + ".vxs"), kScripts / (GetParam() + ".out"),
                       {"--module", FakeModulePath()});
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFileTest, testing::ValuesIn(ScriptNames(kScripts)), ParamName);

const std::filesystem::path kModuleScripts = kScripts / "module";

class ModuleScriptFileTest : public testing::TestWithParam<std::string> {};

TEST_P(ModuleScriptFileTest, PrintsWhatItsOutFileSays) {
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const TempFolder copy("vxhost-script");
    std::filesystem::copy(kModuleScripts, copy.path(), std::filesystem::copy_options::recursive);
    ExpectScriptOutput(copy.path() / (GetParam() + ".vxs"), kModuleScripts / (GetParam() + ".out"), {});
}

INSTANTIATE_TEST_SUITE_P(Scripts, ModuleScriptFileTest, testing::ValuesIn(ScriptNames(kModuleScripts)), ParamName);

}  // namespace
}  // namespace vxhost
