// vxhost run in a real window under X: real pointer and key input (xdotool) reach the demo's
// buttons, their record actions change the database, a screenshot while the pointer holds a
// button down shows the pressed face, and closing the window ends the program cleanly.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "datasource/sqlite_handles.h"
#include "world/temp_folder.h"
#include "tied_child.h"
#include "x_display.h"

extern char** environ;

namespace vxhost {
namespace {

constexpr const char* kTitle = "Tessarin Command Button - customers";
constexpr int kWidth = 480;
constexpr int kHeight = 262;
// The demo's buttons: Next at (144, 142) and Delete at (336, 142), each 60 x 50.
constexpr POINT kNext = {174, 167};
constexpr POINT kDelete = {366, 167};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Xdotool(const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; }

// Waits until `done` holds, or `seconds` have passed: a loaded machine (or a sanitizer build)
// may take far longer than usual to start the host and answer input.
template <class Condition>
bool Eventually(Condition done, double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The brightness of a band just inside the button's top edge, where the face's light or dark
// edge is drawn.
long TopEdgeBrightness(const std::vector<std::vector<std::uint32_t>>& shot, POINT centre) {
    long sum = 0;
    for (int y = centre.y - 23; y < centre.y - 20; ++y) {
        for (int x = centre.x - 20; x < centre.x + 20; ++x) {
            const std::uint32_t p = shot[y][x];
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
    }
    return sum;
}

std::vector<int> CustomerIds(const std::filesystem::path& database) {
    std::vector<int> ids;
    auto db = OpenDatabase(database, nullptr);
    sqlite3_exec(
        db.get(), "SELECT Id FROM Customers ORDER BY Id",
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<int>*>(out)->push_back(std::atoi(values[0]));
            return 0;
        },
        &ids, nullptr);
    return ids;
}

// A form file's section `[name]` up to the next, and the file without it.
std::pair<std::size_t, std::size_t> SectionBounds(const std::string& form, const std::string& name) {
    const std::size_t start = form.find("[" + name + "]\n");
    if (start == std::string::npos) return {form.size(), form.size()};
    return {start, std::min(form.find("\n[", start), form.size())};
}
std::string Section(const std::string& form, const std::string& name) {
    const auto [start, end] = SectionBounds(form, name);
    return form.substr(start, end - start);
}
std::string WithoutSection(const std::string& form, const std::string& name) {
    const auto [start, end] = SectionBounds(form, name);
    return form.substr(0, start) + form.substr(end);
}

class WindowHostTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
            GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
        display_ = std::make_unique<XDisplay>();
        if (!display_->ok()) GTEST_SKIP() << "no X display and no Xvfb";

        // The user's folders are the test's own, so registration and data stay here.
        setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_.path() / "data").c_str(), 1);
        std::filesystem::copy_file(std::filesystem::path(VX_SOURCE_DIR) / "examples" / "demo.vxf", folder_.path() / "demo.vxf");
        auto db = OpenDatabase(folder_.path() / "demo.sqlite", nullptr);
        sqlite3_exec(db.get(), ReadAll(std::filesystem::path(VX_SOURCE_DIR) / "examples" / "demo.sql").c_str(), nullptr,
                     nullptr, nullptr);
    }

    void TearDown() override {
        // What the host printed (its events and messages) tells why a step did not come.
        if (HasFailure()) std::cerr << "vxhost printed:\n" << ReadAll(folder_.path() / "out") << '\n';
        if (host_) {
            kill(host_, SIGKILL);
            waitpid(host_, nullptr, 0);
        }
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }

    void StartHost() {
        const std::string program = (std::filesystem::path(VX_BIN_DIR) / "vxhost").string();
        const std::string form = (folder_.path() / "demo.vxf").string();
        const std::string out = (folder_.path() / "out").string();
        // The X libraries SDL unloads when its video ends keep allocations the leak checker can no
        // longer name; the host's own code is leak-checked by the in-process tests.
        std::vector<std::string> variables = {"LSAN_OPTIONS=detect_leaks=0"};
        for (char** each = environ; *each; ++each) {
            if (std::string_view(*each).rfind("LSAN_OPTIONS=", 0) != 0) variables.emplace_back(*each);
        }
        host_ = SpawnTiedChild({program, "run", "--events", form}, variables, ChildStreams{out});
        ASSERT_NE(host_, 0);
    }

    // Whether the host's main thread is asleep, waiting for input or a timer.
    bool HostAsleep() const {
        std::ifstream stat("/proc/" + std::to_string(host_) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the program's name, which is in parentheses.
        const auto name = line.rfind(')');
        return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'S';
    }

    // Gives the host time to take in what it was sent: a moment, then until it is found asleep
    // several times in a row. A loaded machine may keep it busy far longer than usual, and the
    // next step must not start while it is still answering the last one.
    void Pause() const {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int asleep = 0; asleep < 5 && std::chrono::steady_clock::now() < until;) {
            asleep = HostAsleep() ? asleep + 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Starts the host on the demo and waits for its window (in window_): false when none appears.
    bool OpenDemo() {
        StartHost();
        window_ = display_->WaitForWindow(kTitle, 120).value_or(0);
        Pause();
        return window_ != 0;
    }

    // Design mode (F12), Next selected by a click, Enter: its "Properties" verb; the property
    // frame's window, or nothing when design mode or the frame does not come.
    std::optional<unsigned long> OpenPropertiesOfNext(POINT origin) {
        MoveTo(origin, kNext);
        Pause();
        Xdotool("key F12");
        if (!display_->WaitForWindow(std::string(kTitle) + " [design]", 30)) return std::nullopt;
        Xdotool("click 1");
        Pause();
        Xdotool("key Return");
        const auto frame = display_->WaitForWindow("Next Properties", 60);
        Pause();
        return frame;
    }

    // The demo started and Next's property frame opened over it; nothing when either does not come.
    std::optional<unsigned long> OpenPropertiesOfNextInTheDemo() {
        if (!OpenDemo()) return std::nullopt;
        return OpenPropertiesOfNext(display_->Origin(window_));
    }
    // Closes the demo's window: the host's exit status (see WaitForExit).
    int CloseDemo() {
        display_->Close(window_);
        return WaitForExit(60);
    }

    // The host's exit status, once it has ended within `seconds`; -1 when it is still running.
    int WaitForExit(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(host_, &status, WNOHANG) == host_) {
                host_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    void MoveTo(POINT origin, POINT at) {
        Xdotool("mousemove " + std::to_string(origin.x + at.x) + " " + std::to_string(origin.y + at.y));
    }
    // The pointer to `at` and a click of the button (4 and 5: a notch of the wheel).
    void ClickAt(POINT origin, POINT at, int button = 1) {
        MoveTo(origin, at);
        Pause();
        Xdotool("click " + std::to_string(button));
        Pause();
    }
    // A click on a drop-down field at `at`, and the wait for its list's window; false when none comes.
    bool OpenDropList(POINT origin, POINT at) {
        const std::size_t before = display_->ShownWindows();
        ClickAt(origin, at);
        return Eventually([&] { return display_->ShownWindows() > before; });
    }
    // The property frame closed by `key` (Return: OK, Escape: Cancel), then Ctrl+S over the form;
    // false when the frame does not go.
    bool CloseFrameAndSave(POINT origin, const std::string& key) {
        Xdotool("key " + key);
        if (!display_->WaitForWindowGone("Next Properties", 30)) return false;
        MoveTo(origin, kNext);
        Pause();
        Xdotool("key ctrl+s");
        return true;
    }
    std::string SavedNext() const { return Section(ReadAll(folder_.path() / "demo.vxf"), "Next"); }

    TempFolder folder_{"vxhost-window"};
    std::unique_ptr<XDisplay> display_;
    pid_t host_ = 0;
    unsigned long window_ = 0;
};

TEST_F(WindowHostTest, PointerAndKeysDriveTheDemoAndClosingEndsCleanly) {
    ASSERT_TRUE(OpenDemo()) << "no window titled " << kTitle;
    const unsigned long window = window_;
    const POINT origin = display_->Origin(window);
    MoveTo(origin, {kNext.x, kNext.y - 40});
    Pause();
    const auto resting = display_->Capture(window, kWidth, kHeight);

    // Next, held down for a screenshot, then released: the current row becomes the second.
    MoveTo(origin, kNext);
    Pause();
    Xdotool("mousedown 1");
    ASSERT_EQ(resting.size(), static_cast<std::size_t>(kHeight));
    EXPECT_TRUE(Eventually([&] {
        const auto pressed = display_->Capture(window, kWidth, kHeight);
        return pressed.size() == static_cast<std::size_t>(kHeight) &&
               TopEdgeBrightness(pressed, kNext) < TopEdgeBrightness(resting, kNext);
    })) << "the face is not drawn down";
    Xdotool("mouseup 1");
    const auto events = [&] { return ReadAll(folder_.path() / "out"); };
    ASSERT_TRUE(Eventually([&] { return events().find("event Next.Click()") != std::string::npos; })) << events();

    // Delete removes the row the cursor stands on.
    const auto ids = [&] { return CustomerIds(folder_.path() / "demo.sqlite"); };
    MoveTo(origin, kDelete);
    Pause();
    Xdotool("click 1");
    EXPECT_TRUE(Eventually([&] { return ids() == std::vector<int>{1, 3, 4, 5, 6, 7, 8}; }));
    // Alt+L is the Last button's mnemonic; Delete then removes the last row.
    Xdotool("key alt+l");
    ASSERT_TRUE(Eventually([&] { return events().find("event Last.Click()") != std::string::npos; })) << events();
    Xdotool("click 1");
    EXPECT_TRUE(Eventually([&] { return ids() == std::vector<int>{1, 3, 4, 5, 6, 7}; }));
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 4, 5, 6, 7}));

    display_->Close(window);
    EXPECT_EQ(WaitForExit(60), 0);
    EXPECT_NE(events().find("event Delete.Click()"), std::string::npos) << events();
}

// How much of the picture is the button face's grey, and how much the window white of fields.
std::pair<long, long> FaceAndFieldPixels(const std::vector<std::vector<std::uint32_t>>& shot) {
    long face = 0, field = 0;
    for (const auto& row : shot) {
        for (std::uint32_t p : row) {
            face += p == 0xC0C0C0;
            field += p == 0xFFFFFF;
        }
    }
    return {face, field};
}

TEST_F(WindowHostTest, DesignModeOpensThePropertyFrameInAWindowOfItsOwnAndAddsAndDeletesButtons) {
    ASSERT_TRUE(OpenDemo()) << "no window titled " << kTitle;
    const unsigned long window = window_;
    const POINT origin = display_->Origin(window);
    const std::string original = ReadAll(folder_.path() / "demo.vxf");

    // Design mode, Next selected, Enter: its "Properties" verb.
    const auto frame = OpenPropertiesOfNext(origin);
    ASSERT_TRUE(frame) << "no property frame";
    SIZE size = {};
    ASSERT_TRUE(Eventually([&] {
        size = display_->Size(*frame);
        return size.cx > 300 && size.cy > 250;
    })) << "the frame is " << size.cx << " x " << size.cy;
    // The frame shows its page: a face of grey with white fields on it.
    EXPECT_TRUE(Eventually([&] {
        const auto [face, field] = FaceAndFieldPixels(display_->Capture(*frame, size.cx, size.cy));
        return face > size.cx * size.cy / 3 && field > 1000;
    }));

    // Closing the frame cancels it; the form takes the keys again and Ctrl+S saves it.
    display_->Close(*frame);
    EXPECT_TRUE(display_->WaitForWindowGone("Next Properties", 30));
    MoveTo(origin, kNext);
    Pause();
    Xdotool("key ctrl+s");
    const auto saved = [&] { return ReadAll(folder_.path() / "demo.vxf"); };
    ASSERT_TRUE(Eventually([&] { return saved() != original; }));
    const std::string cancelled = saved();
    ASSERT_NE(cancelled.find("Caption = \"&Next\""), std::string::npos);

    // Again, and the user types a new caption into the page's first field and presses Enter:
    // OK applies it to the button, and Ctrl+S saves it with the form.
    Xdotool("key Return");
    const auto again = display_->WaitForWindow("Next Properties", 60);
    ASSERT_TRUE(again) << "no property frame the second time";
    MoveTo(display_->Origin(*again), {size.cx / 2, size.cy / 2});
    Pause();
    Xdotool("key End shift+Home");
    Xdotool("type Forward");
    Xdotool("key Return");
    EXPECT_TRUE(display_->WaitForWindowGone("Next Properties", 30));
    MoveTo(origin, kNext);
    Pause();
    Xdotool("key ctrl+s");
    // Only Next differs from the form saved after the cancel, and its caption is the one typed.
    ASSERT_TRUE(Eventually([&] { return Section(saved(), "Next").find("Caption = \"Forward\"\n") != std::string::npos; }))
        << Section(saved(), "Next");
    EXPECT_EQ(WithoutSection(saved(), "Next"), WithoutSection(cancelled, "Next"));

    // Insert adds a button under the pointer, Delete takes it off again.
    MoveTo(origin, {470, 128});
    Pause();
    Xdotool("key Insert ctrl+s");
    EXPECT_TRUE(Eventually([&] {
        return Section(saved(), "Command1").rfind("[Command1]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 470\nTop = 128\n", 0) == 0;
    })) << Section(saved(), "Command1");
    Xdotool("key Delete ctrl+s");
    EXPECT_TRUE(Eventually([&] { return saved().find("[Command1]") == std::string::npos; }));
    display_->Close(window);
    EXPECT_EQ(WaitForExit(60), 0);
}

TEST_F(WindowHostTest, SizingTheWindowSizesTheFormAndSavingKeepsTheSize) {
    ASSERT_TRUE(OpenDemo()) << "no window titled " << kTitle;
    const unsigned long window = window_;
    const POINT origin = display_->Origin(window);
    MoveTo(origin, {kNext.x, kNext.y - 40});
    Pause();
    const auto before = display_->Capture(window, kWidth, kHeight);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kHeight));

    Xdotool("windowsize " + std::to_string(window) + " 600 320");
    constexpr int kWider = 600, kTaller = 320;
    // The new area shows the form's face, and the buttons stay as they were, not stretched.
    EXPECT_TRUE(Eventually([&] {
        const SIZE size = display_->Size(window);
        if (size.cx != kWider || size.cy != kTaller) return false;
        const auto after = display_->Capture(window, kWider, kTaller);
        return after.size() == static_cast<std::size_t>(kTaller) && after[kTaller - 5][kWider - 5] == 0xC0C0C0 &&
               TopEdgeBrightness(after, kNext) == TopEdgeBrightness(before, kNext);
    }));
    Xdotool("key ctrl+s");
    const auto saved = [&] { return ReadAll(folder_.path() / "demo.vxf"); };
    EXPECT_TRUE(Eventually([&] { return saved().find("Width = 600\nHeight = 320\n") != std::string::npos; }))
        << saved().substr(0, 200);
    display_->Close(window);
    EXPECT_EQ(WaitForExit(60), 0);
}

// How many of the picture's pixels have that colour.
long PixelsOf(const std::vector<std::vector<std::uint32_t>>& shot, std::uint32_t colour) {
    long count = 0;
    for (const auto& row : shot) count += std::count(row.begin(), row.end(), colour);
    return count;
}

TEST_F(WindowHostTest, TooltipsAndDropListsShowInWindowsOfTheirOwn) {
    ASSERT_TRUE(OpenDemo()) << "no window titled " << kTitle;
    const unsigned long window = window_;
    const POINT origin = display_->Origin(window);

    // Resting on Next shows its tooltip in a popup of its own, below the pointer, in the
    // tooltip colour; moving off takes it away.
    MoveTo(origin, kNext);
    const auto tip = display_->WaitForWindow("Go to the next customer", 30);
    ASSERT_TRUE(tip) << "no tooltip window";
    const SIZE tipSize = display_->Size(*tip);
    EXPECT_GT(display_->Origin(*tip).y, origin.y + kNext.y);
    EXPECT_TRUE(Eventually([&] { return PixelsOf(display_->Capture(*tip, tipSize.cx, tipSize.cy), 0xFFFFE1) > tipSize.cx * tipSize.cy / 2; }));
    MoveTo(origin, {10, 250});
    EXPECT_TRUE(display_->WaitForWindowGone("Go to the next customer", 30));

    // In the property frame a drop list opens over the frame and a click picks from it.
    const auto frame = OpenPropertiesOfNext(origin);
    ASSERT_TRUE(frame) << "no property frame";
    const POINT at = display_->Origin(*frame);
    ASSERT_TRUE(OpenDropList(at, {200, 88}));  // CaptionPosition, showing "1 - Bottom"
    ClickAt(at, {170, 131});  // "2 - Left" in the list below it
    ASSERT_TRUE(CloseFrameAndSave(origin, "Return"));
    EXPECT_TRUE(Eventually([&] { return SavedNext().find("CaptionPosition = 2\n") != std::string::npos; })) << SavedNext();
    display_->Close(window);
    EXPECT_EQ(WaitForExit(60), 0);
}

TEST_F(WindowHostTest, LongDropListsScrollByTheWheelAndTheirScrollBar) {
    const auto frame = OpenPropertiesOfNextInTheDemo();
    ASSERT_TRUE(frame) << "no demo window or no property frame";
    const POINT origin = display_->Origin(window_);
    const POINT at = display_->Origin(*frame);
    constexpr int kRow = 13;  // the page's font, MS Sans Serif 8 point

    // MousePointer's list shows 14 of its 17 entries; a notch of the wheel brings the last,
    // "99 - Custom", into its last row.
    ASSERT_TRUE(OpenDropList(at, {200, 210}));
    const POINT list = {120, 221};  // below the field
    ClickAt(at, {list.x + 50, list.y + 1 + kRow * 4}, 5);
    ClickAt(at, {list.x + 50, list.y + 1 + kRow * 13 + kRow / 2});

    // ChiselText's list shows two of its three entries; its scroll bar's down arrow shows the
    // third, "2 - Raised".
    ASSERT_TRUE(OpenDropList(at, {200, 137}));
    const POINT chisel = {120, 148};
    ClickAt(at, {chisel.x + 118, chisel.y + 1 + 19});  // the down arrow, at the bar's bottom
    ClickAt(at, {chisel.x + 40, chisel.y + 1 + kRow + kRow / 2});

    ASSERT_TRUE(CloseFrameAndSave(origin, "Return"));
    EXPECT_TRUE(Eventually([&] {
        return SavedNext().find("ChiselText = 2\n") != std::string::npos && SavedNext().find("MousePointer = 99\n") != std::string::npos;
    })) << SavedNext();
    EXPECT_EQ(CloseDemo(), 0);
}

TEST_F(WindowHostTest, AltAndALetterReachTheFieldsAndButtonsOfThePropertyFrame) {
    const auto frame = OpenPropertiesOfNextInTheDemo();
    ASSERT_TRUE(frame) << "no demo window or no property frame";
    const POINT origin = display_->Origin(window_);
    MoveTo(display_->Origin(*frame), {200, 300});
    Pause();
    // Alt+W: "Bevel&Width:" names its field, whose text is then selected and typed over; Alt+A
    // presses the frame's "&Apply". Alt+C: "&Caption:"; what is typed there is cancelled by
    // Escape, what was applied stays.
    Xdotool("key alt+w");
    Pause();
    Xdotool("type 5");
    Xdotool("key alt+a");
    Pause();
    Xdotool("key alt+c");
    Pause();
    Xdotool("type Gone");
    ASSERT_TRUE(CloseFrameAndSave(origin, "Escape"));
    EXPECT_TRUE(Eventually([&] { return SavedNext().find("BevelWidth = 5\n") != std::string::npos; })) << SavedNext();
    EXPECT_NE(SavedNext().find("Caption = \"&Next\"\n"), std::string::npos) << SavedNext();
    EXPECT_EQ(CloseDemo(), 0);
}

}  // namespace
}  // namespace vxhost
