// What loading a set does beyond restoring it: defaults of absent names, the discarded
// ColorSource, damaged pictures, the enable model, values out of range, and the conversion of
// sets written by the 16-bit generation of the button.
#include "VXCmdLib.h"
#include "framework/property_stream_format.h"
#include "ole/bag_picture_text.h"
#include "persistence_fixture.h"
#include "support/persist_media.h"

namespace vxtest {
namespace {

// Loads small hand-written sets, as bag text or as encoded stream records, into sited buttons and
// checks the fields, the reported problems and at times the set saved back. LoadText gives each
// text a button of its own; tests that preset fields or load a stream make a LoadedButton
// themselves. The high word of _Version is the major version: 262145 is 0x00040001, a current set,
// while 65536 is 0x00010000 and goes through the conversion of the old names.
class PersistenceRules : public PersistenceTest {
protected:
    void SetUp() override { CreateButton(); }
};

// Gives a picture the text it has in a bag, so tests can paste good pictures into a set or damage
// them. The formatter takes an IPicture, hence the query.
std::string PictureLine(IPictureDisp* picture) {
    ComPtr<IPicture> object;
    picture->QueryInterface(IID_IPicture, object.PutVoid());
    return vx::FormatPictureText(object.Get());
}

TEST_F(PersistenceRules, ANewButtonSavesEveryNameInExchangeOrderWithItsValue) {
    // The whole text is compared, so a row added, dropped, renamed or moved fails here. The layout
    // boxes are read from the button because they result from its layout, not from a fixed
    // default. The extents are in HIMETRIC: 2646 by 794 is 100 by 30 pixels at 96 dpi.
    EXPECT_EQ(vx::testing::SaveBag(Unknown()),
              "_Version = 262145\n"
              "_ExtentX = 2646\n"
              "_ExtentY = 794\n"
              "Caption = \"Button1\"\n"
              "ForeColor = 0x80000012\n"
              "BackColor = 0x8000000F\n"
              "Font = \"MS Sans Serif\" size=8 bold=False italic=False underline=False strikethrough=False "
              "weight=400 charset=0\n"
              "BorderStyle = 1\n"
              "LightColor = 0x80000014\n"
              "ShadeColor = 0x80000010\n"
              "BorderColor = 0x80000006\n"
              "DisabledColor = 0x80000011\n"
              "ChiselColor = 0x80000014\n"
              "Toggle = False\n"
              "SizePicture = False\n"
              "MouseFocus = True\n"
              "OwnPicDisabled = False\n"
              "Enabled = True\n"
              "BevelWidth = 2\n"
              "ButtonState = 1\n"
              "CaptionPosition = 0\n"
              "ColorSource = 0\n"
              "DataMethod = 0\n"
              "MultiLine = 0\n"
              "ChiselText = 0\n"
              "Style = 0\n"
              "Appearance = 1\n"
              "ZoomFactor = 1\n"
              "rPic.left = " + std::to_string(button->rPic.left) + "\n"
              "rPic.top = " + std::to_string(button->rPic.top) + "\n"
              "rPic.right = " + std::to_string(button->rPic.right) + "\n"
              "rPic.bottom = " + std::to_string(button->rPic.bottom) + "\n"
              "rText.left = " + std::to_string(button->rText.left) + "\n"
              "rText.top = " + std::to_string(button->rText.top) + "\n"
              "rText.right = " + std::to_string(button->rText.right) + "\n"
              "rText.bottom = " + std::to_string(button->rText.bottom) + "\n"
              "ToolTip = \"\"\n"
              "MousePointer = 0\n"
              "MouseIcon = none\n"
              "Picture = none\n"
              "PictureDisabled = none\n"
              "PictureDown = none\n");
}

// Rows with a default take it when absent; rows without one (OwnPicDisabled, the layout
// boxes, the pictures) keep what the button had.
TEST_F(PersistenceRules, AbsentNamesTakeTheirDefaultsAndRowsWithoutOneAreLeftAlone) {
    for (Medium medium : kBothMedia) {
        SCOPED_TRACE(NameOf(medium));
        LoadedButton loaded(site.Get());
        // The fields are written directly, past the setters, with values unlike the defaults; this
        // way a row that takes its default and a row that is left alone can be told apart.
        loaded->bOwnPicDisabled = TRUE;
        loaded->rPic = {1, 2, 3, 4};
        loaded->rText = {5, 6, 7, 8};
        loaded->picPicture.CreateFromIcon(nullptr);  // a picture object of its own, to see it kept
        // The pointer is remembered because the kind of picture alone could not show whether the
        // object was replaced by an equal one.
        IPicture* picture = loaded->picPicture.m_pPict;
        loaded->nAppearance = 7;
        loaded->bMouseFocus = FALSE;
        loaded->nBevelWidth = 9;
        if (medium == Medium::stream) {
            // The bytes are little-endian: 1, 0, 4, 0 is 0x00040001, the same 262145 that the bag
            // spells out.
            const vx::StoredProperty version[] = {{"_Version", vx::StreamTag::Long, {1, 0, 4, 0}}};
            ASSERT_EQ(loaded.LoadStream(vx::EncodePropertySet(version)), S_OK);
        } else {
            EXPECT_EQ(loaded.LoadBag("_Version = 262145\n"), std::vector<std::string>{});
        }
        EXPECT_EQ(loaded->nAppearance, 1);
        EXPECT_TRUE(loaded->bMouseFocus);
        EXPECT_EQ(loaded->nBevelWidth, 2);
        EXPECT_EQ(loaded->nBorderStyle, 1);
        EXPECT_EQ(loaded->clrDisabled, 0x80000011u);
        EXPECT_EQ(loaded->fZoomFactor, 1.0f);
        EXPECT_TRUE(loaded->bEnabled);
        EXPECT_TRUE(loaded->bOwnPicDisabled);
        EXPECT_EQ(loaded->rPic.bottom, 4);
        EXPECT_EQ(loaded->rText.left, 5);
        EXPECT_EQ(loaded->picPicture.m_pPict, picture);
    }
}

TEST_F(PersistenceRules, ColorSourceOneLoadsWithoutEffectAndSavesBackAsZero) {
    // ColorSource comes after the colours, so if it were applied, its system colours would replace
    // the BackColor already read.
    const std::string set =
        "_Version = 262145\nBackColor = 0x000000FF\nLightColor = 0x00112233\nColorSource = 1\n";
    auto fromBag = LoadText(set);
    EXPECT_EQ((*fromBag)->GetBackColor(), 0x000000FFu);
    EXPECT_EQ((*fromBag)->clrLight, 0x00112233u);
    // The line breaks on both sides make the search match the whole row, not a part of another
    // one.
    EXPECT_NE(vx::testing::SaveBag(fromBag->Unknown()).find("\nColorSource = 0\n"), std::string::npos);

    LoadedButton fromStream(site.Get());
    // The colour 0x00112233 is stored low byte first, as 33 22 11 00.
    const vx::StoredProperty records[] = {{"LightColor", vx::StreamTag::Color, {0x33, 0x22, 0x11, 0}},
                                          {"ColorSource", vx::StreamTag::Short, {1, 0}}};
    ASSERT_EQ(fromStream.LoadStream(vx::EncodePropertySet(records)), S_OK);
    EXPECT_EQ(fromStream->clrLight, 0x00112233u);
    const auto saved = vx::DecodePropertySet(vx::testing::SaveStream(fromStream.Unknown()));
    ASSERT_TRUE(saved);
    // The record is looked up by name, so this test does not depend on where the row stands in the
    // set.
    const auto colorSource = std::find_if(saved->begin(), saved->end(), [](auto& r) { return r.name == "ColorSource"; });
    ASSERT_NE(colorSource, saved->end());
    EXPECT_EQ(colorSource->value, (std::vector<BYTE>{0, 0}));
}

TEST_F(PersistenceRules, DamagedPictureLoadsEmptyAndEverythingElseLoads) {
    const std::string icon = PictureLine(MakeIconPicture().Get());
    const std::string bitmap = PictureLine(MakeBitmapPicture({{0xFF, 0xFF00}}).Get());
    // Three kinds of damage: a bitmap with far too little data, bitmap data under the icon prefix
    // (substr(4) drops "bmp:"), and a text with no prefix at all.
    const std::string damaged[] = {"bmp:AAAA", "ico:" + bitmap.substr(4), "12"};
    for (const std::string& picture : damaged) {
        SCOPED_TRACE(picture);
        std::vector<std::string> problems;
        auto loaded = LoadText("_Version = 262145\nBevelWidth = 7\nMouseIcon = " + icon + "\nPicture = " + picture +
                                   "\nPictureDisabled = " + bitmap + "\nPictureDown = " + icon + "\n",
                               &problems);
        // The size is asserted before problems[0] is read. One problem also means that the three
        // good pictures raised none.
        ASSERT_EQ(problems.size(), 1u);
        // Picture is the fourth row of the text, after _Version, BevelWidth and MouseIcon.
        EXPECT_TRUE(problems[0].starts_with("F.txt:4: Picture: ")) << problems[0];
        EXPECT_EQ((*loaded)->picPicture.GetType(), PICTYPE_NONE);
        EXPECT_EQ((*loaded)->picMouseIcon.GetType(), PICTYPE_ICON);
        EXPECT_EQ((*loaded)->picDisabled.GetType(), PICTYPE_BITMAP);
        EXPECT_EQ((*loaded)->picDown.GetType(), PICTYPE_ICON);
        EXPECT_EQ((*loaded)->nBevelWidth, 7);
    }

    // The same in the stream: a Picture record whose file is cut short.
    Put("Picture", vx::Variant(static_cast<IDispatch*>(MakeBitmapPicture({{0xFF, 0xFF00}}).Get())));
    Put("PictureDown", vx::Variant(static_cast<IDispatch*>(MakeIconPicture().Get())));
    auto records = vx::DecodePropertySet(vx::testing::SaveStream(Unknown()));
    ASSERT_TRUE(records);
    // Only the record's value is shortened; encoding it again gives a well-formed set, so the
    // damage is confined to the picture file inside it.
    for (vx::StoredProperty& record : *records)
        if (record.name == "Picture") record.value.resize(record.value.size() - 3);
    LoadedButton loaded(site.Get());
    // A damaged picture does not fail the load: the result is S_OK and the picture is left empty.
    ASSERT_EQ(loaded.LoadStream(vx::EncodePropertySet(*records)), S_OK);
    EXPECT_EQ(loaded->picPicture.GetType(), PICTYPE_NONE);
    EXPECT_EQ(loaded->picDisabled.GetType(), PICTYPE_BITMAP);  // the derived picture, as saved
    EXPECT_TRUE(loaded->bOwnPicDisabled);
    EXPECT_EQ(loaded->picDown.GetType(), PICTYPE_ICON);
}

TEST_F(PersistenceRules, DisabledSetLoadsWithTheRequestFalseAndTheDataSideAllowing) {
    // One stored row feeds two flags: False clears both bEnabled and bEnableRequested.
    // bEnableAllowed is not taken from the set and stays true.
    auto loaded = LoadText("Enabled = False\n");
    EXPECT_FALSE((*loaded)->bEnabled);
    EXPECT_FALSE((*loaded)->bEnableRequested);
    EXPECT_TRUE((*loaded)->bEnableAllowed);

    // Enabled as an integer, as a bag may also write it.
    auto enabled = LoadText("Enabled = 1\n");
    EXPECT_TRUE((*enabled)->bEnabled);
    EXPECT_TRUE((*enabled)->bEnableRequested);
}

TEST_F(PersistenceRules, LoadedValuesOutsideTheirRangesAreKeptAsTheyAre) {
    // Loading does not go through the setters' range checks; by assignment a BevelWidth of 50 or a
    // negative ZoomFactor is refused. Code that reads these fields therefore cannot rely on the
    // setters' ranges.
    auto loaded = LoadText("BevelWidth = 50\nMousePointer = 42\nCaptionPosition = 9\nZoomFactor = -3\nStyle = 5\n");
    EXPECT_EQ((*loaded)->nBevelWidth, 50);
    EXPECT_EQ((*loaded)->nMousePointer, 42);
    EXPECT_EQ((*loaded)->nCaptionPosition, 9);
    EXPECT_EQ((*loaded)->fZoomFactor, -3.0f);
    EXPECT_EQ((*loaded)->nStyle, 5);
}

// A set of the 16-bit generation (major version below 4) names the border by Border and
// RoundedCorners and may ask for the system colours by ColorSource 1.
TEST_F(PersistenceRules, LegacySetsConvertTheBorderByTheOldNames) {
    struct Case {
        const char* lines;
        SHORT borderStyle;
    };
    // Border decides first: False gives 0 whatever RoundedCorners says. Otherwise RoundedCorners
    // picks 1 for True and 2 for False. An absent name counts as True, so the empty set gives 1
    // and RoundedCorners = False alone gives 2.
    const Case cases[] = {
        {"Border = False\nRoundedCorners = True\n", 0},
        {"Border = False\nRoundedCorners = False\n", 0},
        {"Border = False\n", 0},
        {"", 1},
        {"Border = True\n", 1},
        {"RoundedCorners = True\n", 1},
        {"Border = True\nRoundedCorners = False\n", 2},
        {"RoundedCorners = False\n", 2},
        {"BorderStyle = 0\n", 1},  // the newer name means nothing to the conversion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        auto loaded = LoadText(std::string("_Version = 65536\n") + c.lines);
        EXPECT_EQ((*loaded)->nBorderStyle, c.borderStyle);
    }
    // A current set keeps BorderStyle and ignores the old names.
    std::vector<std::string> problems;
    auto current = LoadText("_Version = 262145\nBorder = False\nBorderStyle = 2\n", &problems);
    EXPECT_EQ((*current)->nBorderStyle, 2);
    // An old name in a current set is reported with its line and skipped; the rows after it still
    // load, as BorderStyle shows.
    EXPECT_EQ(problems, std::vector<std::string>{"F.txt:2: unknown property Border"});
}

TEST_F(PersistenceRules, LegacyColorSourceOneSetsTheSystemColoursAndTheOldFontIsRead) {
    // In an old set ColorSource 1 wins over the stored colours: ForeColor 1 and BackColor
    // 0x000000FF give way to the system colours 0x80000012 and 0x8000000F.
    auto loaded = LoadText(
        "_Version = 65536\nForeColor = 0x00000001\nBackColor = 0x000000FF\nColorSource = 1\n"
        "FontName = \"Arial\"\nFontSize = 12\nFontBold = True\n");
    EXPECT_EQ((*loaded)->GetBackColor(), 0x8000000Fu);
    EXPECT_EQ((*loaded)->GetForeColor(), 0x80000012u);
    FONTDESC font{};
    std::u16string name;
    ASSERT_TRUE((*loaded)->InternalGetFont().Describe(font, name));
    EXPECT_EQ(name, u"Arial");
    // cySize is a CURRENCY, scaled by 10000, so 12 points read as 120000.
    EXPECT_EQ(font.cySize.int64, 120000);
    // The old set has only a bold flag; True becomes the weight 700.
    EXPECT_EQ(font.sWeight, 700);

    // With ColorSource 0 the same conversion keeps the stored colour.
    auto custom = LoadText("_Version = 65536\nBackColor = 0x000000FF\nColorSource = 0\n");
    EXPECT_EQ((*custom)->GetBackColor(), 0x000000FFu);
}

}  // namespace
}  // namespace vxtest
