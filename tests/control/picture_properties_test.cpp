// PictureDown and MouseIcon assignments, and the pictures' sizes as the layout sees them.
#include "button_fixture.h"
#include "gdi/bitmap.h"
#include "gdi/icon.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "ole/picture.h"

namespace vxtest {
namespace {

// Picture objects of each kind; each owns its handle.
ComPtr<IPictureDisp> MakePicture(PICTDESC desc) {
    // The size is filled in here for all the makers below, which set only the kind and the handle.
    desc.cbSizeofstruct = sizeof desc;
    ComPtr<IPictureDisp> picture;
    // TRUE hands the handle to the picture, which destroys it on its last release, so the makers
    // must not delete it. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_EQ(OleCreatePictureIndirect(&desc, uuidof<IPictureDisp>(), TRUE, picture.PutVoid()), S_OK);
    return picture;
}

ComPtr<IPictureDisp> Bitmap(int width, int height) {
    PICTDESC desc{};
    desc.picType = PICTYPE_BITMAP;
    // No bits are given, so the pixels are undefined; the tests here depend only on the bitmap's
    // kind and size.
    desc.bmp.hbitmap = CreateBitmap(width, height, 1, 32, nullptr);
    return MakePicture(desc);
}

ComPtr<IPictureDisp> Icon16() {
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = CreateBitmap(16, 16, 1, 1, nullptr);
    info.hbmColor = CreateBitmap(16, 16, 1, 32, nullptr);
    PICTDESC desc{};
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they still belong to this function; only the icon
    // goes to the picture.
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return MakePicture(desc);
}

ComPtr<IPictureDisp> Metafile(int himetricWidth, int himetricHeight) {
    PICTDESC desc{};
    desc.picType = PICTYPE_METAFILE;
    // The metafile is kept in memory and holds no records. Its size comes only from the extents
    // set below, in HIMETRIC.
    desc.wmf.hmeta = CloseMetaFile(CreateMetaFileA(nullptr));
    desc.wmf.xExt = himetricWidth;
    desc.wmf.yExt = himetricHeight;
    return MakePicture(desc);
}

ComPtr<IPictureDisp> EnhancedMetafile() {
    ComPtr<IPicture> picture;
    EXPECT_EQ(vx::LoadPictureFromFile(std::string(VX_TEST_DATA) + "/pictures/wine_fill_2540x1270.emf", picture.Put()),
              S_OK);
    return picture.As<IPictureDisp>();
}

// A picture object of kind none, which is not the same as a null reference: the tests assign both.
ComPtr<IPictureDisp> Empty() {
    PICTDESC desc{};
    desc.picType = PICTYPE_NONE;
    return MakePicture(desc);
}

vx::Variant AsArgument(const ComPtr<IPictureDisp>& picture) { return vx::Variant(static_cast<IDispatch*>(picture.Get())); }

class PicturePropertiesTest : public ButtonTest {
protected:
    void SetUp() override { CreateButton(100, 60); }
    // Reads a property as a script would and returns the kind of its picture, or -1 if the answer
    // holds no object. The value matches what a holder without a picture returns from GetType.
    SHORT KindOf(const char* property) {
        vx::Variant value = Get(property);
        if (value.Type() != VT_DISPATCH || !value.Get()->pdispVal) return -1;
        ComPtr<IPicture> picture;
        value.Get()->pdispVal->QueryInterface(uuidof<IPicture>(), picture.PutVoid());
        SHORT kind = -1;
        picture->get_Type(&kind);
        return kind;
    }
};

TEST_F(PicturePropertiesTest, PictureDownTakesFacePicturesOnly) {
    const std::pair<const char*, vx::Variant> accepted[] = {
        {"bitmap", AsArgument(Bitmap(8, 8))}, {"metafile", AsArgument(Metafile(254, 254))},
        {"icon", AsArgument(Icon16())},       {"empty", AsArgument(Empty())},
        {"nothing", vx::Variant(static_cast<IDispatch*>(nullptr))},
    };
    for (const auto& [what, picture] : accepted) EXPECT_EQ(Put("PictureDown", picture).hr, S_OK) << what;

    // Cleared after the accepted assignments, so that the empty log below proves that the refused
    // one marked and notified nothing.
    log.clear();
    Outcome refused = Put("PictureDown", AsArgument(EnhancedMetafile()));
    EXPECT_EQ(refused.scode, CTL_E_INVALIDPICTURE);
    EXPECT_EQ(refused.description, "Picture format not supported.");
    EXPECT_EQ(refused.helpContext, 0xFFFA041Bu);
    EXPECT_TRUE(log.empty());
}

TEST_F(PicturePropertiesTest, PictureDownRelaysOutOnlyAPressedButton) {
    ASSERT_EQ(Put("PictureDown", AsArgument(Bitmap(8, 8))).hr, S_OK);
    // The button is up and does not show PictureDown, so the change is recorded and announced
    // without a layout or a repaint.
    EXPECT_EQ(log, (Log{"modified", "notify 24"}));
    ASSERT_EQ(Put("ButtonState", vx::Variant(0)).hr, S_OK);
    log.clear();
    ASSERT_EQ(Put("PictureDown", AsArgument(Bitmap(20, 10))).hr, S_OK);
    EXPECT_EQ(log, (Log{"modified", "layout", "invalidate", "notify 24"}));
    // The pressed face is laid out around PictureDown.
    EXPECT_EQ(button->rPic.right, 20);
    EXPECT_EQ(button->rPic.bottom, 10);
}

TEST_F(PicturePropertiesTest, MouseIconTakesIconsOnly) {
    EXPECT_EQ(Put("MouseIcon", AsArgument(Icon16())).hr, S_OK);
    EXPECT_EQ(Put("MouseIcon", AsArgument(Empty())).hr, S_OK);
    EXPECT_EQ(Put("MouseIcon", vx::Variant(static_cast<IDispatch*>(nullptr))).hr, S_OK);
    log.clear();
    // The assignment before this one was a null reference, so the empty picture read at the end
    // also shows that the bitmap was not kept.
    Outcome refused = Put("MouseIcon", AsArgument(Bitmap(8, 8)));
    EXPECT_EQ(refused.scode, CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(refused.description, "The MouseIcon property must be an Icon");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(KindOf("MouseIcon"), PICTYPE_NONE);  // run mode answers an empty picture for none
}

TEST_F(PicturePropertiesTest, GettersCreateAnEmptyPictureOnlyInRunMode) {
    // A null reference leaves the holder without any picture object.
    EXPECT_EQ(Put("PictureDown", vx::Variant(static_cast<IDispatch*>(nullptr))).hr, S_OK);
    SetUserMode(false);
    EXPECT_EQ(KindOf("PictureDown"), -1);
    // Looks at the holder itself, past the getter: reading in design mode must not have created a
    // picture. In run mode the same check finds the one that the getter made and kept.
    EXPECT_EQ(button->picDown.GetType(), -1);
    SetUserMode(true);
    EXPECT_EQ(KindOf("PictureDown"), PICTYPE_NONE);
    EXPECT_EQ(button->picDown.GetType(), PICTYPE_NONE);
}

TEST_F(PicturePropertiesTest, LayoutMeasuresEachKindOfPicture) {
    struct Case {
        const char* what;
        ComPtr<IPictureDisp> picture;
        LONG width;
        LONG height;
    };
    // At 96 dpi 2540 HIMETRIC, one inch, is 96 pixels, and 1270 is 48. A metafile without extents
    // still takes one pixel each way, and the 16 by 16 icon is measured as 32 by 32.
    const Case cases[] = {
        {"bitmap in pixels", Bitmap(40, 20), 40, 20},
        {"metafile in HIMETRIC", Metafile(2540, 1270), 96, 48},
        {"metafile without extent", Metafile(0, 0), 1, 1},
        {"icon of any size", Icon16(), 32, 32},
        {"empty", Empty(), 0, 0},
    };
    // The button must be pressed, for only then does rPic follow PictureDown.
    ASSERT_EQ(Put("ButtonState", vx::Variant(0)).hr, S_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Put("PictureDown", AsArgument(c.picture)).hr, S_OK);
        // The right and bottom edges stand for width and height, which works because the box is
        // expected to start at 0, 0.
        EXPECT_EQ(button->rPic.right, c.width);
        EXPECT_EQ(button->rPic.bottom, c.height);
    }
}

TEST_F(PicturePropertiesTest, ANewButtonDerivesItsDisabledPictureFromTheFirstBitmap) {
    // Checked before the assignment, so the bitmap found afterwards can only come from it.
    EXPECT_EQ(button->picDisabled.GetType(), PICTYPE_NONE);
    EXPECT_EQ(Put("Picture", AsArgument(Bitmap(8, 8))).hr, S_OK);
    EXPECT_TRUE(button->bOwnPicDisabled);
    EXPECT_EQ(button->picDisabled.GetType(), PICTYPE_BITMAP);
}

}  // namespace
}  // namespace vxtest
