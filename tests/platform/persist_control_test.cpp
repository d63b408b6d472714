// A control's property set through IPersistStreamInit and IPersistPropertyBag, as a container
// saves and loads it, in both media.
#include <gtest/gtest.h>

#include <vector>

#include "framework/fontholder.h"
#include "framework/property_stream_format.h"
#include "persist_test_control.h"
#include "support/persist_media.h"

namespace {

using persist_test::ControlRef;
using vx::testing::LoadBag;
using vx::testing::LoadStream;
using vx::testing::SaveBag;
using vx::testing::SaveStream;

// Saves a test control, loads the result into another one and compares the two, through a binary
// stream and through a text property bag. GiveOddValues fills the control to be saved and
// ExpectSameProperties compares, with FontState as a comparable copy of the font. GiveSentinels
// and ExpectDefaultsAndUntouched work as a pair around loads that leave names out. Further tests
// cover the modified flag, the reported size, damaged input and sets of older versions, where the
// `_Version` value decides whether the control converts them.
struct FontState {
    std::u16string name;
    LONGLONG size;
    SHORT weight, charset;
    BOOL italic, underline, strikethrough;
    bool operator==(const FontState&) const = default;
};

// The name comes back in its own string because FONTDESC has just a pointer for it. The size is a
// CY, which counts ten-thousandths: 80000 is 8 points.
FontState FontOf(ControlRef& control) {
    FONTDESC description{};
    FontState state{};
    EXPECT_TRUE(control->InternalGetFont().Describe(description, state.name));
    state.size = description.cySize.int64;
    state.weight = description.sWeight;
    state.charset = description.sCharset;
    state.italic = description.fItalic;
    state.underline = description.fUnderline;
    state.strikethrough = description.fStrikethrough;
    return state;
}

// Non-default values everywhere, including out-of-range ones a loaded set keeps as they are.
void GiveOddValues(ControlRef& control) {
    SIZEL extent{2646, 794};
    control.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    control->caption() = "Tab\there \"quoted\" \\ caf\xE9 \x01";
    control->foreColor() = 0x000000FF;
    control->backColor() = 0x80000005;
    // FONTDESC takes its name through a non-const pointer, hence the cast. `face` is static, so
    // that pointer stays valid after this function returns.
    static const std::u16string face = u"Arial";
    FONTDESC font{sizeof(FONTDESC), const_cast<LPOLESTR>(face.c_str()), CY{}, 700, 2, TRUE, FALSE, TRUE};
    font.cySize.int64 = 123456;  // 12.3456 points
    control->InternalGetFont().InitializeFont(&font);
    control->bevel = 50;
    control->offset = -70000;
    control->toggle = TRUE;
    control->owned = TRUE;
    control->light = 0x00C0FFEE;
    // 0.1 has no exact binary form, so it compares equal after a load only if the saved form keeps
    // enough digits.
    control->zoom = 0.1f;
    // The count of 13 takes in the literal's closing null after its 12 characters, so the value
    // ends in a zero byte that both media must keep.
    control->tip = std::string("line\nbreak\x7F\xFF", 13);
}

void ExpectSameProperties(ControlRef& a, ControlRef& b) {
    SIZEL extentA{}, extentB{};
    a.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extentA);
    EXPECT_EQ(b.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extentB), S_OK);
    EXPECT_EQ(extentA.cx, extentB.cx);
    EXPECT_EQ(extentA.cy, extentB.cy);
    EXPECT_EQ(a->caption(), b->caption());
    EXPECT_EQ(a->foreColor(), b->foreColor());
    EXPECT_EQ(a->backColor(), b->backColor());
    EXPECT_EQ(FontOf(a), FontOf(b));
    EXPECT_EQ(a->bevel, b->bevel);
    EXPECT_EQ(a->offset, b->offset);
    EXPECT_EQ(a->toggle, b->toggle);
    EXPECT_EQ(a->owned, b->owned);
    EXPECT_EQ(a->light, b->light);
    EXPECT_EQ(a->zoom, b->zoom);
    EXPECT_EQ(a->tip, b->tip);
}

TEST(PersistControl, SavedSetLoadsBackEveryPropertyInEitherMedium) {
    ControlRef saved;
    GiveOddValues(saved);

    ControlRef fromStream;
    ASSERT_EQ(LoadStream(fromStream, SaveStream(saved)), S_OK);
    ExpectSameProperties(saved, fromStream);

    ControlRef fromBag;
    LoadBag(fromBag, SaveBag(saved));
    ExpectSameProperties(saved, fromBag);
}

// The reloaded control got its values from the stream, yet it must also give the same bag text, so
// the stream loses nothing that the text shows.
TEST(PersistControl, SavingIsDeterministicAndStableAcrossALoad) {
    ControlRef control;
    GiveOddValues(control);
    std::vector<BYTE> bytes = SaveStream(control);
    std::string text = SaveBag(control);
    EXPECT_EQ(SaveStream(control), bytes);
    EXPECT_EQ(SaveBag(control), text);

    ControlRef reloaded;
    ASSERT_EQ(LoadStream(reloaded, bytes), S_OK);
    EXPECT_EQ(SaveStream(reloaded), bytes);
    EXPECT_EQ(SaveBag(reloaded), text);
}

TEST(PersistControl, TextBagHoldsEveryNameInExchangeOrderInItsWrittenForm) {
    ControlRef control;
    GiveOddValues(control);
    // 262145 is 4 * 65536 + 1, version 4.1 with the major number in the high word. FONTDESC has no
    // field for bold, so bold=True goes with the weight of 700. The \x00 that ends ToolTip is the
    // null counted into its 13 bytes.
    EXPECT_EQ(SaveBag(control),
              "_Version = 262145\n"
              "_ExtentX = 2646\n"
              "_ExtentY = 794\n"
              "Caption = \"Tab\\there \\\"quoted\\\" \\\\ caf\\xE9 \\x01\"\n"
              "ForeColor = 0x000000FF\n"
              "BackColor = 0x80000005\n"
              "Font = \"Arial\" size=12.3456 bold=True italic=True underline=False strikethrough=True "
              "weight=700 charset=2\n"
              "BevelWidth = 50\n"
              "Offset = -70000\n"
              "Toggle = True\n"
              "OwnPicDisabled = True\n"
              "LightColor = 0x00C0FFEE\n"
              "ZoomFactor = 0.1\n"
              "ToolTip = \"line\\nbreak\\x7F\\xFF\\x00\"\n");
}

// Sentinels show which members a load touched.
void GiveSentinels(ControlRef& control) {
    // Where a name has a default, the sentinel differs from it, such as 9 against 2 for the bevel,
    // so a default and an untouched member can be told apart.
    control->caption() = "before";
    control->bevel = 9;
    control->offset = 99;
    control->toggle = TRUE;
    control->owned = TRUE;
    control->light = 1;
    control->zoom = 9.0f;
    control->tip = "before";
}

void ExpectDefaultsAndUntouched(ControlRef& control) {
    // Names with a default take it...
    EXPECT_EQ(control->caption(), "");
    EXPECT_EQ(control->foreColor(), 0x80000012u);
    EXPECT_EQ(control->backColor(), 0x8000000Fu);
    EXPECT_EQ(FontOf(control), (FontState{u"MS Sans Serif", 80000, 400, 0, FALSE, FALSE, FALSE}));
    EXPECT_EQ(control->bevel, 2);
    EXPECT_FALSE(control->toggle);
    EXPECT_EQ(control->light, 0x80000014u);
    EXPECT_EQ(control->zoom, 1.0f);
    EXPECT_EQ(control->tip, "");
    // ...names without one keep what the control had.
    EXPECT_EQ(control->offset, 99);
    EXPECT_TRUE(control->owned);
}

TEST(PersistControl, AbsentNamesTakeTheirDefaultOrLeaveTheMemberAlone) {
    ControlRef fromStream;
    GiveSentinels(fromStream);
    // A set without records is still a valid stream, so the load succeeds and the defaults are
    // applied.
    ASSERT_EQ(LoadStream(fromStream, vx::EncodePropertySet({})), S_OK);
    ExpectDefaultsAndUntouched(fromStream);

    ControlRef fromBag;
    GiveSentinels(fromBag);
    // The single line names version 4.1, which is not converted, so the ordinary properties are
    // asked for and none is found.
    LoadBag(fromBag, "_Version = 262145\n");
    ExpectDefaultsAndUntouched(fromBag);
}

TEST(PersistControl, StreamValuesConvertToTheTypeAskedForOrTakeTheDefault) {
    auto record = [](const char* name, vx::StreamTag tag, std::vector<BYTE> value) {
        return vx::StoredProperty{name, tag, std::move(value)};
    };
    // Values are little-endian: FE FF is -2 as a Short and must keep its sign when widened to a
    // Long. The last three must end at their defaults, not at the sentinels, and a value that does
    // not fit its property does not fail the load.
    std::vector<vx::StoredProperty> records = {
        record("BevelWidth", vx::StreamTag::Long, {7, 0, 0, 0}),      // a Long for a Short: converted
        record("Offset", vx::StreamTag::Short, {0xFE, 0xFF}),         // a Short for a Long: -2
        record("ZoomFactor", vx::StreamTag::String, {'x'}),           // no number: the default
        record("LightColor", vx::StreamTag::Color, {1, 2, 3}),        // too short for its tag
        record("Toggle", vx::StreamTag::Font, {}),                    // an object for a scalar
    };
    ControlRef control;
    GiveSentinels(control);
    ASSERT_EQ(LoadStream(control, vx::EncodePropertySet(records)), S_OK);
    EXPECT_EQ(control->bevel, 7);
    EXPECT_EQ(control->offset, -2);
    EXPECT_EQ(control->zoom, 1.0f);
    EXPECT_EQ(control->light, 0x80000014u);
    EXPECT_FALSE(control->toggle);
}

TEST(PersistControl, LoadingClearsTheModifiedFlagAndSavingClearsItOnRequest) {
    ControlRef control;
    auto persist = control.As<IPersistStreamInit>();
    control->SetModifiedFlag();
    SaveStream(control, FALSE);
    // IsDirty answers S_OK for modified and S_FALSE for unmodified. Both are success codes, so the
    // exact value has to be compared; SUCCEEDED would accept either.
    EXPECT_EQ(persist->IsDirty(), S_OK);
    SaveBag(control, FALSE);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    SaveBag(control, TRUE);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);

    control->SetModifiedFlag();
    std::vector<BYTE> bytes = SaveStream(control, TRUE);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    // The save has just cleared the flag, so it is set again to let the load be seen clearing it.
    control->SetModifiedFlag();
    ASSERT_EQ(LoadStream(control, bytes), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
}

TEST(PersistControl, SizeMaxIsTheSizeOfTheSavedStream) {
    ControlRef control;
    GiveOddValues(control);
    ULARGE_INTEGER size{};
    ASSERT_EQ(control.As<IPersistStreamInit>()->GetSizeMax(&size), S_OK);
    // The interface allows GetSizeMax to return an upper bound; here it must be the exact count
    // that a save writes.
    EXPECT_EQ(size.QuadPart, SaveStream(control).size());
}

// OleSaveToStream and OleLoadFromStream reach a control through IPersistStream.
TEST(PersistControl, PersistStreamSavesAndLoadsTheSetThatPersistStreamInitDoes) {
    ControlRef saved;
    GiveOddValues(saved);
    ComPtr<IPersistStream> persist = saved.As<IPersistStream>();
    ASSERT_TRUE(persist);
    ComPtr<IStream> stream;
    ASSERT_EQ(vx::CreateMemoryStream({}, stream.Put()), S_OK);
    ASSERT_EQ(persist->Save(stream.Get(), TRUE), S_OK);
    const std::vector<BYTE> bytes = vx::StreamBytes(stream.Get());
    EXPECT_EQ(bytes, SaveStream(saved));
    ULARGE_INTEGER size{};
    ASSERT_EQ(persist->GetSizeMax(&size), S_OK);
    EXPECT_EQ(size.QuadPart, bytes.size());

    ControlRef loaded;
    // A second stream is made from the bytes, so the load does not depend on where saving left the
    // position of the first.
    ComPtr<IStream> source;
    ASSERT_EQ(vx::CreateMemoryStream(bytes, source.Put()), S_OK);
    ASSERT_EQ(loaded.As<IPersistStream>()->Load(source.Get()), S_OK);
    ExpectSameProperties(saved, loaded);
    EXPECT_EQ(loaded.As<IPersistStream>()->IsDirty(), S_FALSE);
}

TEST(PersistControl, StreamThatHoldsNoSetFailsAndChangesNothing) {
    ControlRef control;
    GiveSentinels(control);
    std::vector<BYTE> bytes = vx::EncodePropertySet({});
    // Changing the first byte spoils the header, so the stream is not taken for a property set.
    // The second input has a good header but is one byte short, which gives a read fault instead.
    bytes[0] = 'W';
    EXPECT_EQ(LoadStream(control, bytes), STG_E_INVALIDHEADER);
    std::vector<vx::StoredProperty> one = {vx::StoredProperty{"BevelWidth", vx::StreamTag::Short, {1, 0}}};
    bytes = vx::EncodePropertySet(one);
    bytes.pop_back();
    EXPECT_EQ(LoadStream(control, bytes), STG_E_READFAULT);
    // The bevel is still 9, neither the stored 1 nor the default 2, so a failed read must not have
    // assigned a value or a default.
    EXPECT_EQ(control->bevel, 9);
    EXPECT_EQ(control->caption(), "before");
}

TEST(PersistControl, BagReportsUnreadableLinesAndUnknownNamesByLineAndLoadsTheRest) {
    ControlRef control;
    // Problems are numbered from 1, and the comment and the blank line count although neither is
    // reported. Spaces around names and values are dropped, and 1 is accepted for True. ZoomFactor
    // cannot be read and takes its default, as if it were absent.
    auto bag = LoadBag(control,
                       "# saved by hand\n"
                       "_Version = 262145\n"
                       "\n"
                       "BevelWidth   =   50\n"
                       "this line has no equals sign\n"
                       "Shadow = 0x00000000\n"
                       "Toggle = 1\n"
                       "ZoomFactor = fast\n"
                       "Offset = 99999999999\n"
                       "   ToolTip=\"tip\"   \n"
                       "ToolTip = \"again\"\n"
                       "= 5\n");
    EXPECT_EQ(control->bevel, 50);
    EXPECT_TRUE(control->toggle);
    EXPECT_EQ(control->zoom, 1.0f);
    EXPECT_EQ(control->tip, "tip");
    EXPECT_EQ(bag->Problems(), (std::vector<std::string>{
                                   "F.txt:5: cannot read this line (expected Name = value)",
                                   "F.txt:6: unknown property Shadow",
                                   "F.txt:8: ZoomFactor: fast is not a number",
                                   "F.txt:9: Offset: 99999999999 is out of range for a 32-bit integer",
                                   "F.txt:11: ToolTip is given again; its first value is used",
                                   "F.txt:12: cannot read this line (expected Name = value)",
                               }));
}

// The version line goes in front of the same older-style text in each case; an empty one leaves
// `_Version` out. `converts` tells whether the control should then read the older names.
struct LegacyCase {
    const char* versionLine;
    bool converts;
};

class PersistLegacy : public ::testing::TestWithParam<LegacyCase> {};

TEST_P(PersistLegacy, OnlyASetOfTheOlderGenerationIsConverted) {
    ControlRef control;
    // The text says Border = False, so starting from TRUE shows whether that line was read.
    control->border = TRUE;
    std::string text = std::string(GetParam().versionLine) +
                       "FontName = \"Courier New\"\nFontSize = 10.5\nFontBold = True\nFontUnderline = 1\n"
                       "Border = False\n";
    auto bag = LoadBag(control, text);
    EXPECT_EQ(control->legacyLoads, GetParam().converts ? 1 : 0);
    // The converting state must have ended with the load, even when the set was converted.
    EXPECT_FALSE(control->IsConvertingVBX());
    FontState font = FontOf(control);
    if (GetParam().converts) {
        // 10.5 points are 105000, and FontBold = True becomes weight 700. Charset, italic and
        // strikethrough are not in the text and keep the default font's values.
        EXPECT_EQ(font, (FontState{u"Courier New", 105000, 700, 0, FALSE, TRUE, FALSE}));
        EXPECT_FALSE(control->border);
        EXPECT_TRUE(bag->Problems().empty());
    } else {
        EXPECT_EQ(font.name, u"MS Sans Serif");
        EXPECT_TRUE(control->border);
        // Outside a conversion the control does not ask for the four font names or Border, so the
        // five lines are reported as problems.
        EXPECT_EQ(bag->Problems().size(), 5u);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, PersistLegacy,
                         ::testing::Values(LegacyCase{"_Version = 65536\n", true},     // 1.0
                                           LegacyCase{"_Version = 196613\n", true},    // 3.5
                                           LegacyCase{"_Version = 262145\n", false},   // 4.1
                                           LegacyCase{"", false}));                    // none: current

TEST(PersistControl, LegacyFontKeepsWhatTheSetDoesNotDescribe) {
    ControlRef control;
    LoadBag(control, "_Version = 65536\nFontItalic = True\n");
    // Italic is the one change from the default font, so older font names are laid over the
    // default font and do not reset what they leave out.
    EXPECT_EQ(FontOf(control), (FontState{u"MS Sans Serif", 80000, 400, 0, TRUE, FALSE, FALSE}));
}

}  // namespace
