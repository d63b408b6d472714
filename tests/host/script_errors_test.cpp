// Lines the host cannot run stop the script with `line N: reason` and exit status 2; a host
// that cannot start its world ends with status 1. What ran before the bad line is printed.
#include <gtest/gtest.h>

#include "host_process.h"

namespace vxhost {
namespace {

// `script` is a single line without its newline, placed third in the script; `errors` is the whole
// of standard error, final newline included.
struct RejectedCase {
    const char* script;
    const char* errors;
};

class RejectedLineTest : public testing::TestWithParam<RejectedCase> {};

// The line under test sits between two good ones. The `get` before it shows that earlier output is
// kept, and the `get` after it must print nothing: if the host carried on, its text would break
// the exact comparison of standard output.
TEST_P(RejectedLineTest, StopsWithTheLineNumberAndReason) {
    const std::string script = std::string("new B\nget B.BevelWidth\n") + GetParam().script + "\nget B.Caption\n";
    // The "-" makes vxhost read the script from standard input, so no script file is needed.
    const HostRun run = RunHost({"script", "--module", FakeModulePath(), "-"}, script);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "B.BevelWidth = 2\n");
    EXPECT_EQ(run.errors, GetParam().errors);
}

// Arguments are taken in order and the message names the first one absent: `new C 10` has its
// width and lacks H, while a value left over is "unexpected". `set B. 1` shows that an empty
// member name is refused like a missing dot. `screen 100000 100000` asks for 10,000,000,000 pixels
// against a limit of 67108864, which is 8192 x 8192. The texts are compared whole, so a reworded
// message, or a name added to one of the lists they quote, has to be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Lines, RejectedLineTest,
    testing::Values(RejectedCase{"blink B", "line 3: unknown command blink\n"},
                    RejectedCase{"\"new\" B", "line 3: a line starts with a command\n"},
                    RejectedCase{"set B.Caption \"open", "line 3: unterminated string\n"},
                    RejectedCase{"set B.Caption hello", "line 3: not a value: hello\n"},
                    RejectedCase{"set B.Caption", "line 3: missing VALUE\n"},
                    RejectedCase{"set B.Caption 1 2", "line 3: unexpected 2\n"},
                    RejectedCase{"set Caption 1", "line 3: NAME.PROP must be NAME.MEMBER, not Caption\n"},
                    RejectedCase{"set B. 1", "line 3: NAME.PROP must be NAME.MEMBER, not B.\n"},
                    RejectedCase{"getid B x", "line 3: not a 32-bit integer: x\n"},
                    RejectedCase{"new C 10", "line 3: missing H\n"},
                    RejectedCase{"new C 10 10 at 1", "line 3: missing Y\n"},
                    RejectedCase{"trace B maybe", "line 3: expected on|off, not maybe\n"},
                    RejectedCase{"on B.Clack destroy", "line 3: B has no event Clack\n"},
                    RejectedCase{"on B.QueryMethod Abort 1", "line 3: QueryMethod has no parameter Abort\n"},
                    RejectedCase{"on B.MouseDown X 1", "line 3: MouseDown's X is not by reference\n"},
                    RejectedCase{"on B.QueryMethod Cancel", "line 3: missing VALUE\n"},
                    RejectedCase{"ambient B Colour 1", "line 3: no ambient Colour (UserMode, UIDead, DisplayAsDefault, "
                                                       "DisplayName, BackColor)\n"},
                    RejectedCase{"ambient B UserMode \"maybe\"", "line 3: the value does not suit the ambient UserMode\n"},
                    RejectedCase{"registry HKEY_USERS\\X", "line 3: a registry key begins with HKEY_CLASSES_ROOT, "
                                                           "HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE\n"},
                    RejectedCase{"module load", "line 3: expected register|unregister, not load\n"},
                    RejectedCase{"screen 100000 100000", "line 3: a screen holds at most 67108864 pixels\n"},
                    RejectedCase{"set B.Caption bytes:0", "line 3: bytes: needs an even number of hex digits\n"},
                    RejectedCase{"set B.Picture picture:", "line 3: picture: needs a file name or empty\n"}));

// The path does not exist, so the module cannot be loaded. The message has no `line N:` prefix and
// the status differs from that of a rejected line, which lets a caller tell a host that could not
// start from a script that is wrong.
TEST(HostFailureTest, AModuleThatDoesNotRegisterEndsTheRunWithStatusOne) {
    const HostRun run = RunHost({"script", "--module", "/nowhere/VXCmd32.OCX", "-"}, "new B\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "vxhost: cannot load the module /nowhere/VXCmd32.OCX\n");
}

TEST(HostCommandLineTest, AnswersHelpVersionAndMisuseConventionally) {
    const HostRun help = RunHost({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help is searched for one usage line, so other text may be added to it freely; the
    // version below is compared whole and has to change with the program's.
    EXPECT_NE(help.out.find("vxhost script [--module FILE] FILE|-"), std::string::npos);
    const HostRun version = RunHost({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vxhost 4.1.0\n");
    // (No arguments at all run the demo.)
    for (const std::vector<std::string>& misuse : {std::vector<std::string>{"script"}, {"dance"}, {"script", "a", "b"}}) {
        // The three cases are a missing script file, an unknown command and one argument too many.
        // Usage goes to standard error and standard output stays empty, so a caller that captures
        // the output does not take the usage text for a result.
        const HostRun run = RunHost(misuse);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.errors.find("usage:"), std::string::npos);
    }
    // This command line is well formed and the file is what fails, so the status is 1 and not the
    // 2 of misuse.
    const HostRun missing = RunHost({"script", "/nowhere/script.vxs"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("cannot open /nowhere/script.vxs"), std::string::npos);
}

}  // namespace
}  // namespace vxhost
