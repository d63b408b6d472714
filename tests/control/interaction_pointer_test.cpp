// The pointer shape over the button: MousePointer's standard pointers and MouseIcon in run
// mode over the client area, the platform's choice everywhere else, and the first-move arrow.
#include "gdi/bitmap.h"
#include "gdi/icon.h"
#include "gdi/objects.h"
#include "interaction/shared_state.h"
#include "interaction_fixture.h"
#include "ole/picture.h"
#include "window/cursor.h"
#include "window/message.h"

namespace vxtest {
namespace {

ComPtr<IPictureDisp> MakePicture(PICTDESC desc) {
    desc.cbSizeofstruct = sizeof desc;
    ComPtr<IPictureDisp> picture;
    // TRUE hands the GDI handle over to the picture, which destroys it when the last reference
    // goes. A handle returned beside its picture is therefore valid only while that picture lives.
    EXPECT_EQ(OleCreatePictureIndirect(&desc, uuidof<IPictureDisp>(), TRUE, picture.PutVoid()), S_OK);
    return picture;
}

// An icon picture that owns its icon, and the icon's handle.
std::pair<ComPtr<IPictureDisp>, HICON> Icon32() {
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = CreateBitmap(32, 32, 1, 1, nullptr);
    info.hbmColor = CreateBitmap(32, 32, 1, 32, nullptr);
    PICTDESC desc{};
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so the originals still belong to this function.
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return {MakePicture(desc), desc.icon.hicon};
}

// A picture object that exists but holds no image, which is a different case from a null
// MouseIcon.
ComPtr<IPictureDisp> EmptyPicture() {
    PICTDESC desc{};
    desc.picType = PICTYPE_NONE;
    return MakePicture(desc);
}

vx::Variant AsArgument(const ComPtr<IPictureDisp>& picture) { return vx::Variant(static_cast<IDispatch*>(picture.Get())); }

std::string Shown() {
    const std::string name = vx::StandardCursorName(GetCursor());
    return name.empty() ? "other" : name;
}

class PointerTest : public InputTest {
protected:
    void ShowWait() { SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }
};

TEST_F(PointerTest, EachMousePointerShowsItsStandardPointerOverTheClientArea) {
    const std::pair<SHORT, const char*> table[] = {
        {1, "IDC_ARROW"},    {2, "IDC_CROSS"},     {3, "IDC_IBEAM"},   {4, "IDC_ICON"},
        {5, "IDC_SIZE"},     {6, "IDC_SIZENESW"},  {7, "IDC_SIZENS"},  {8, "IDC_SIZENWSE"},
        {9, "IDC_SIZEWE"},   {10, "IDC_UPARROW"},  {11, "IDC_WAIT"},   {12, "IDC_NO"},
        {13, "IDC_APPSTARTING"}, {14, "IDC_HELP"}, {15, "IDC_SIZEALL"},
    };
    Place();
    // keep is not read again, but it has to stay in scope: it owns the icon that before refers to.
    const auto [keep, before] = Icon32();
    for (const auto& [value, name] : table) {
        Put("MousePointer", vx::Variant(value));
        SetCursor(before);  // a shape no entry has
        Pointer(20, 10);
        EXPECT_EQ(Shown(), name) << "MousePointer " << value;
    }
}

TEST_F(PointerTest, ZeroLeavesThePointerToTheWindowsClassCursor) {
    Place();
    // The class cursor is the arrow, so starting from the wait shape proves that the move changed
    // something.
    ShowWait();
    Pointer(20, 10);
    EXPECT_EQ(Shown(), "IDC_ARROW");
}

TEST_F(PointerTest, DesignModeBehavesAsZeroWhateverMousePointerSays) {
    Place();
    Put("MousePointer", vx::Variant(SHORT{2}));
    SetUserMode(false);
    ShowWait();
    Pointer(20, 10);
    EXPECT_EQ(Shown(), "IDC_ARROW");
}

TEST_F(PointerTest, NonClientAreasAndOtherWindowsGetTheDefaultHandling) {
    Place();
    Put("MousePointer", vx::Variant(SHORT{2}));
    struct Case {
        const char* where;
        HWND window;
        UINT hitTest;
    };
    // The first two cases name the button's own window with a hit test other than the client area;
    // the third has the client hit test but names the form. Each fails one half of the condition
    // for showing the cross.
    for (const Case& c : {Case{"border", Window(), static_cast<UINT>(HTBORDER)},
                          Case{"nowhere", Window(), static_cast<UINT>(HTNOWHERE)},
                          Case{"another window", form, static_cast<UINT>(HTCLIENT)}}) {
        ShowWait();
        SendMessageA(Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(c.window), MAKELONG(c.hitTest, WM_MOUSEMOVE));
        EXPECT_NE(Shown(), "IDC_CROSS") << c.where;
    }
}

TEST_F(PointerTest, AssigningMousePointerChangesTheShapeAtOnce) {
    Place();
    // Puts the pointer over the button first, since an assignment takes effect at once only there.
    Pointer(20, 10);
    Put("MousePointer", vx::Variant(SHORT{14}));
    EXPECT_EQ(Shown(), "IDC_HELP") << "no pointer move needed";
    Put("MousePointer", vx::Variant(SHORT{0}));
    EXPECT_EQ(Shown(), "IDC_ARROW");
}

TEST_F(PointerTest, AssigningMousePointerWithThePointerElsewhereLeavesItsShape) {
    Place();
    // Outside the 400 x 300 form but still on the 1024 x 768 screen.
    SetCursorPos(600, 600);
    ShowWait();
    Put("MousePointer", vx::Variant(SHORT{2}));
    EXPECT_NE(Shown(), "IDC_CROSS");
}

TEST_F(PointerTest, CustomPointerShowsMouseIconAndNothingWithoutOne) {
    Place();
    auto [icon, handle] = Icon32();
    ASSERT_EQ(Put("MouseIcon", AsArgument(icon)).hr, S_OK);
    // 99 selects the picture in MouseIcon instead of a standard pointer.
    Put("MousePointer", vx::Variant(SHORT{99}));
    Pointer(20, 10);
    EXPECT_EQ(GetCursor(), handle);

    // An empty MouseIcon sets nothing and skips the default handling: the shape stays.
    ASSERT_EQ(Put("MouseIcon", AsArgument(EmptyPicture())).hr, S_OK);
    ShowWait();
    // Sent directly so that the result can be read. FALSE alone would not tell this case from
    // default handling; the unchanged wait shape does, as the default would have shown the class
    // arrow.
    const LRESULT handled =
        SendMessageA(Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window()), MAKELONG(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(handled, FALSE);
    EXPECT_EQ(Shown(), "IDC_WAIT");
    ASSERT_EQ(Put("MouseIcon", vx::Variant(static_cast<IDispatch*>(nullptr))).hr, S_OK);
    Pointer(21, 10);
    EXPECT_EQ(Shown(), "IDC_WAIT");
}

TEST_F(PointerTest, FirstEnabledMoveOverAnyButtonShowsTheArrowOncePerProcess) {
    // The fixture's constructor set this to 1, which would suppress the arrow, so the first move
    // is made pending again.
    interaction::nArrowShown = 0;
    Place();
    Put("Enabled", vx::Variant(false));
    ShowWait();
    // Mouse delivers the move without a WM_SETCURSOR, which would bring up the class arrow by
    // itself and hide the difference tested here.
    Mouse(WM_MOUSEMOVE, 5, 5);
    EXPECT_EQ(Shown(), "IDC_WAIT") << "a disabled button does not count";
    Put("Enabled", vx::Variant(true));
    Mouse(WM_MOUSEMOVE, 6, 5);
    EXPECT_EQ(Shown(), "IDC_ARROW");

    Place();  // another button: the reset was shared
    ShowWait();
    Mouse(WM_MOUSEMOVE, 6, 5);
    EXPECT_EQ(Shown(), "IDC_WAIT");
    EXPECT_EQ(interaction::nArrowShown, 1);
}

}  // namespace
}  // namespace vxtest
