// The General property page on real buttons: its lists, what it loads, what Save As Default
// writes, what Reset Default puts back, and when the frame's Apply is enabled.
#include <fstream>

#include "designtime/proppage_ids.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "window/input.h"
#include "window/paint.h"
#include "designtime_fixture.h"
#include "ole/browsing.h"
#include "system/help.h"
#include "system/paths.h"

namespace vxtest {
namespace {

// A file that cannot be opened gives no lines, so an empty result means missing or empty. The
// carriage return is dropped because getline splits at the line feed only.
std::vector<std::string> IniLines() {
    std::ifstream file(vx::WindowsDirectory() / "BL4WIN.INI");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(PageTest, ListsHoldTheEnumerationsOfTheTypeLibraryAsValueAndDocumentation) {
    AddButton();
    OpenPage();
    // The order of entries matters as much as their text, since Selection and Pick work by
    // position. In the mouse pointer list position and value part after 15: the next entry is 99.
    const struct {
        int list;
        std::vector<std::string> entries;
    } kLists[] = {
        {page::CaptionPosition, {"0 - Top", "1 - Bottom", "2 - Left", "3 - Right", "4 - Overlaid"}},
        {page::MultiLine, {"0 - None", "1 - Center", "2 - Left", "3 - Right"}},
        {page::ChiselText, {"0 - None", "1 - Inset", "2 - Raised"}},
        {page::MousePointer,
         {"0 - Default", "1 - Arrow", "2 - Cross", "3 - I-Beam", "4 - Icon", "5 - Size", "6 - Size NE SW",
          "7 - Size N S", "8 - Size NW SE", "9 - Size W E", "10 - Up Arrow", "11 - Hourglass", "12 - No Drop",
          "13 - Arrow and Hourglass", "14 - Arrow and Question", "15 - Size All", "99 - Custom"}},
        {page::Style, {"0 - Command", "1 - Tool Bar"}},
        {page::DataMethod,
         {"0 - None", "1 - Add New", "2 - Delete", "3 - Update", "4 - Bookmark", "5 - Move First", "6 - Move Last",
          "7 - Move Next", "8 - Move Previous"}},
        {page::BorderStyle, {"0 - None", "1 - Rounded Corners", "2 - Square Corners"}},
    };
    for (const auto& list : kLists) EXPECT_EQ(Entries(list.list), list.entries) << list.list;
}

TEST_F(PageTest, OpeningShowsTheButtonsValuesInVisibleAndHiddenControls) {
    CVXCmdCtrl* button = AddButton(120, 40);
    Put(button, "CaptionPosition", vx::Variant(std::int32_t{4}));
    Put(button, "MousePointer", vx::Variant(std::int32_t{99}));
    Put(button, "Caption", vx::Variant("Go"));
    OpenPage();
    EXPECT_EQ(Selection(page::CaptionPosition), 4);  // "4 - Overlaid"
    EXPECT_EQ(Selection(page::MousePointer), 16);    // "99 - Custom"
    EXPECT_EQ(Text(page::Caption), "Go");
    EXPECT_EQ(Text(page::BevelWidth), "2");
    EXPECT_EQ(Text(page::ZoomFactor), "1");
    EXPECT_EQ(Checked(page::ButtonState), 1);
    EXPECT_EQ(Checked(page::Enabled), 1);
    // The signed decimal form of 0x8000000F: -2147483648 + 15. The same number appears as
    // BackColor in the saved defaults.
    EXPECT_EQ(Text(page::BackColor), "-2147483633");
    EXPECT_EQ(Text(page::FontName), "MS Sans Serif");
    EXPECT_EQ(Text(page::HdnWidth), "120");
    EXPECT_EQ(Text(page::HdnHeight), "40");
    // The hidden fields still carry text, as the checks above show, but a user can neither see nor
    // reach them.
    EXPECT_FALSE(IsWindowVisible(Item(page::BackColor)));
    EXPECT_FALSE(IsWindowEnabled(Item(page::BackColor)));
    // Filling the controls sends change notifications of its own kind, and loading must not count
    // as an edit.
    EXPECT_FALSE(frame->ApplyEnabled());
}

TEST_F(PageTest, SaveAsDefaultOnAFactoryButtonWritesTheFactoryValuesAndItsSizeInOrder) {
    AddButton(120, 40);
    OpenPage();
    Click(page::SaveAsDefault);
    // The whole file is compared, so a key added, dropped or moved fails the test. Caption,
    // ToolTip, DataMethod and Enabled are absent: they are not saved as defaults. Whole
    // floating-point values keep a trailing point, as in "1." and "8.".
    const std::vector<std::string> expected = {
        "[VXCmd Settings]",        "BevelWidth=2",           "BorderStyle=1",         "ButtonState=1",
        "CaptionPosition=0",       "ChiselText=0",           "MouseFocus=1",          "MultiLine=0",
        "SizePicture=0",           "Toggle=0",               "ZoomFactor=1.",         "Style=0",
        "ChiselColor=-2147483628", "BorderColor=-2147483642", "DisabledColor=-2147483631",
        "LightColor=-2147483628",  "ShadeColor=-2147483632", "BackColor=-2147483633", "ForeColor=-2147483630",
        "MousePointer=0",          "Font Name=MS Sans Serif", "Font Size=8.",         "Font Bold=0",
        "Font Italic=0",           "Font Underline=0",       "Font Strikethru=0",     "Height=40",
        "Width=120",
    };
    EXPECT_EQ(IniLines(), expected);
}

TEST_F(PageTest, SaveAsDefaultRefusedByTheBevelRangeShowsTheMessageAndWritesNothing) {
    CVXCmdCtrl* button = AddButton();
    OpenPage();
    // 0 lies just below the accepted range of 1 to 10. The refusal must come before both the
    // assignment and the write: the button keeps its 2 and the file stays empty.
    Type(page::BevelWidth, "0");
    Click(page::SaveAsDefault);
    EXPECT_EQ(messages, std::vector<std::string>{"Please enter an integer between 1 and 10."});
    EXPECT_TRUE(IniLines().empty());
    EXPECT_EQ(Get(button, "BevelWidth").Get()->iVal, 2);
    EXPECT_TRUE(frame->ApplyEnabled());  // the edit stays unapplied
}

TEST_F(PageTest, SaveAsDefaultAppliesTheEditsFirstAndSavesTheCustomPointerAs99) {
    CVXCmdCtrl* button = AddButton();
    OpenPage();
    // Position 16 holds "99 - Custom". Expecting 99 from both the button and the file shows that
    // the value is stored, not the list position.
    Pick(page::MousePointer, 16);
    Type(page::ZoomFactor, "2.5");
    Click(page::SaveAsDefault);
    EXPECT_EQ(Get(button, "MousePointer").Get()->iVal, 99);
    EXPECT_FLOAT_EQ(Get(button, "ZoomFactor").Get()->fltVal, 2.5f);
    const auto lines = IniLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MousePointer=99"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ZoomFactor=2.5"), lines.end());
    // Saving has already applied the edits, so nothing is pending although the test never calls
    // Apply.
    EXPECT_FALSE(frame->ApplyEnabled());
}

TEST_F(PageTest, ResetDefaultPutsTheFactoryValuesIntoBothButtonsAndLeavesTheOthers) {
    CVXCmdCtrl* first = AddButton();
    CVXCmdCtrl* second = AddButton();
    // Each property gets a value other than its factory one, so an assignment that is missed
    // shows. The last four, Caption, ToolTip, DataMethod and Enabled, are the ones a reset must
    // leave alone.
    for (CVXCmdCtrl* button : {first, second}) {
        Put(button, "BevelWidth", vx::Variant(std::int32_t{7}));
        Put(button, "CaptionPosition", vx::Variant(std::int32_t{3}));
        Put(button, "BorderStyle", vx::Variant(std::int32_t{2}));
        Put(button, "Toggle", vx::Variant(true));
        Put(button, "ZoomFactor", vx::Variant(3.0f));
        Put(button, "BackColor", vx::Variant(std::int32_t{0x0000FF}));
        Put(button, "FontName", vx::Variant("Arial"));
        Put(button, "FontBold", vx::Variant(true));
        Put(button, "Caption", vx::Variant("Keep"));
        Put(button, "ToolTip", vx::Variant("Tip"));
        Put(button, "DataMethod", vx::Variant(std::int32_t{5}));
        Put(button, "Enabled", vx::Variant(false));
    }
    // A stored default that differs from both the button's 7 and the factory's 2. Ending at 2
    // shows that the reset goes to the factory values and not to the stored ones.
    defaults->Set("BevelWidth", "9");
    OpenPage();
    Click(page::ResetDefault);

    EXPECT_EQ(IniLines(), std::vector<std::string>{});
    for (CVXCmdCtrl* button : {first, second}) {
        EXPECT_EQ(button->nBevelWidth, 2);
        EXPECT_EQ(button->nCaptionPosition, 0);
        EXPECT_EQ(button->nBorderStyle, 1);
        EXPECT_FALSE(button->bToggle);
        EXPECT_FLOAT_EQ(button->fZoomFactor, 1.0f);
        // The system colour comes back as a signed 32-bit number, hence the cast; the same value
        // reads -2147483633 in the page.
        EXPECT_EQ(Get(button, "BackColor").Get()->lVal, static_cast<LONG>(0x8000000F));
        EXPECT_EQ(AnsiFromBstr(Get(button, "FontName").Get()->bstrVal), "MS Sans Serif");
        EXPECT_EQ(Get(button, "FontBold").Get()->boolVal, VARIANT_FALSE);
        EXPECT_EQ(AnsiFromBstr(Get(button, "Caption").Get()->bstrVal), "Keep");
        EXPECT_EQ(AnsiFromBstr(Get(button, "ToolTip").Get()->bstrVal), "Tip");
        EXPECT_EQ(button->nDataMethod, 5);
        EXPECT_FALSE(button->bEnableRequested);
    }
    // After a reset the page shows the factory texts with their trailing point, while a page
    // loaded from a button shows "1" for the same zoom factor.
    EXPECT_EQ(Text(page::ZoomFactor), "1.");
    EXPECT_EQ(Text(page::FontSize), "8.");
    EXPECT_FALSE(frame->ApplyEnabled());
}

// Tests run as root, who may write any file: a directory in the file's place is what refuses.
TEST_F(PageTest, ResetDefaultWhoseClearAllFailsChangesNeitherThePageNorTheButtons) {
    CVXCmdCtrl* button = AddButton();
    Put(button, "BevelWidth", vx::Variant(std::int32_t{7}));
    // Put in place after the button has been created and given its 7, so only the page meets the
    // blocked path.
    std::filesystem::create_directory(vx::WindowsDirectory() / "BL4WIN.INI");
    OpenPage();
    Click(page::ResetDefault);
    // A reset that went through would leave 2 here. Button and page both staying at 7 shows that
    // the clearing comes first and that its failure stops the rest.
    EXPECT_EQ(button->nBevelWidth, 7);
    EXPECT_EQ(Text(page::BevelWidth), "7");
}

TEST_F(PageTest, ThePagesOwnButtonsNeverEnableApplyButAnEditDoes) {
    AddButton();
    OpenPage();
    // Nothing is edited before this loop, so Apply could only be turned on by the clicks
    // themselves. The Toggle click has to come after it, since Apply stays enabled from then on.
    // The fixture's observer closes the About box.
    for (int id : {page::SaveAsDefault, page::ResetDefault, page::About}) {
        Click(id);
        EXPECT_FALSE(frame->ApplyEnabled()) << id;
    }
    Click(page::Toggle);
    EXPECT_TRUE(frame->ApplyEnabled());
}

TEST_F(PageTest, ApplyAssignsOnlyTheChangedPropertiesToEverySelectedButton) {
    CVXCmdCtrl* first = AddButton();
    CVXCmdCtrl* second = AddButton();
    // The buttons now differ in bevel width, 2 and 5, while the page shows the first one's. If
    // Apply wrote every field, the second would end at 2.
    Put(second, "BevelWidth", vx::Variant(std::int32_t{5}));
    OpenPage();  // loads the first button's values
    Type(page::Caption, "Both");
    Pick(page::ChiselText, 2);
    ASSERT_EQ(frame->Apply(), S_OK);
    for (CVXCmdCtrl* button : {first, second}) {
        EXPECT_EQ(AnsiFromBstr(Get(button, "Caption").Get()->bstrVal), "Both");
        EXPECT_EQ(button->nChiselText, 2);
    }
    EXPECT_EQ(second->nBevelWidth, 5);  // not marked changed, so not assigned
    EXPECT_FALSE(frame->ApplyEnabled());
}

TEST_F(PageTest, ShowingThePageAgainReplacesUnappliedEditsWithTheButtonsValues) {
    CVXCmdCtrl* button = AddButton();
    OpenPage();
    Type(page::Caption, "Unapplied");
    // Set on the button behind the page's back, so the page can only learn of it by loading again.
    Put(button, "BackColor", vx::Variant(std::int32_t{0x00FF00}));
    // Hiding and showing makes the page reload from the button. That drops the typed caption and
    // brings in the new colour, 0x00FF00, which is 65280 in decimal.
    ShowWindow(frame->PageWindow(), SW_HIDE);
    ShowWindow(frame->PageWindow(), SW_SHOW);
    EXPECT_EQ(Text(page::Caption), "Button1");  // the caption a new button takes from its name
    EXPECT_EQ(Text(page::BackColor), "65280");
}

// The colour of the frame's picture where the row four pixels above a page title's top crosses
// its middle: the top line of the shown page's tab, the face above any other tab.
std::uint32_t AboveTitle(const vx::PropertyFrame& frame, std::size_t page) {
    // Pending painting has to be done first, or the composed picture could still show the tabs as
    // they were before a page change.
    vx::PaintInvalidWindows();
    const auto picture = vx::ComposeWindow(frame.window());
    RECT window, title;
    GetWindowRect(frame.window(), &window);
    // The title controls have ids from 100 up in page order, so page 1 is control 101.
    GetWindowRect(GetDlgItem(frame.window(), static_cast<int>(100 + page)), &title);
    // Both rectangles are in screen coordinates and the picture starts at the frame's corner, so
    // the frame's origin is subtracted. For a frame at left 50 and a title from 60 to 100, the
    // column is 80 - 50 = 30.
    return picture->At((title.left + title.right) / 2 - window.left, title.top - 4 - window.top);
}

TEST_F(PageTest, AClickOnAPageTitleShowsThatPageOnTheRaisedTab) {
    AddButton();
    OpenPage({CLSID_CColorPropPage});
    const std::uint32_t light = vx::PixelFromColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    const std::uint32_t face = vx::PixelFromColor(GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(AboveTitle(*frame, 0), light);
    EXPECT_EQ(AboveTitle(*frame, 1), face);

    // The handle is kept because PageWindow will name another window after the click; with it the
    // test can check that the old page is hidden.
    HWND general = frame->PageWindow();
    HWND colour = GetDlgItem(frame->window(), 101);
    vx::SendMouseMessage(colour, WM_LBUTTONDOWN, {5, 5}, vx::kLeftButton);
    vx::SendMouseMessage(colour, WM_LBUTTONUP, {5, 5}, vx::kNoKeys);
    EXPECT_EQ(frame->ActivePage(), 1u);
    EXPECT_NE(frame->PageWindow(), general);
    EXPECT_FALSE(IsWindowVisible(general));
    EXPECT_EQ(AboveTitle(*frame, 0), face);
    EXPECT_EQ(AboveTitle(*frame, 1), light);
}

TEST_F(PageTest, AColourAppliedOnTheStockColourPageShowsInTheHiddenFieldAndIsSavedAsDefault) {
    // Control ids on the stock colour page. Item searches the shown page, so they work only after
    // SelectPage(1).
    constexpr int kPropertyList = 201;
    constexpr int kColorEdit = 202;
    CVXCmdCtrl* button = AddButton();
    OpenPage({CLSID_CColorPropPage});
    ASSERT_EQ(frame->PageCount(), 2u);
    EXPECT_EQ(frame->PageTitle(1), "Color");
    ASSERT_TRUE(frame->SelectPage(1));
    const std::vector<std::string> colours = Entries(kPropertyList);
    const auto back = std::find(colours.begin(), colours.end(), "BackColor");
    ASSERT_NE(back, colours.end());
    EXPECT_EQ(colours.size(), 7u);  // the button's seven OLE_COLOR properties
    // The index found by name serves as the list position, so the test does not depend on the
    // order in which the page lists the colours.
    Pick(kPropertyList, static_cast<int>(back - colours.begin()));
    // The stock page writes colours in hexadecimal and the General page in signed decimal, so the
    // value typed below as 0x000000FF reads 255 there.
    EXPECT_EQ(Text(kColorEdit), "0x8000000F");
    Type(kColorEdit, "0x000000FF");
    EXPECT_TRUE(frame->ApplyEnabled());
    ASSERT_EQ(frame->Apply(), S_OK);
    EXPECT_EQ(Get(button, "BackColor").Get()->lVal, 0xFF);

    // The General page must load again when it is shown; otherwise its hidden field would keep the
    // old colour and Save As Default would write that instead of 255.
    ASSERT_TRUE(frame->SelectPage(0));
    EXPECT_EQ(Text(page::BackColor), "255");
    Click(page::SaveAsDefault);
    const auto lines = IniLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "BackColor=255"), lines.end());
}

TEST_F(PageTest, HelpOpensTheModuleHelpFileAtContext4001AndAboutOpensTheAboutBox) {
    AddButton();
    OpenPage();
    EXPECT_EQ(frame->Help(), S_OK);
    // The fixture's constructor clears the recorded requests, so a count of one means that this
    // Help call made exactly one.
    ASSERT_EQ(vx::RecordedHelpRequests().size(), 1u);
    EXPECT_EQ(vx::RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(vx::RecordedHelpRequests()[0].data, 4001u);
    Click(page::About);
    EXPECT_EQ(dialogs, std::vector<std::string>{"About VXCmd Custom Control"});
}

}  // namespace
}  // namespace vxtest
