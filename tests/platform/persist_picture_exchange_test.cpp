// PX_Picture in both media: a saved picture loads back as the same file, none loads as an empty
// picture, and damaged data stops the load with the storage-format error unless the control
// guards the step.
#include <gtest/gtest.h>

#include "framework/olecontrol.h"
#include "framework/pictholder.h"
#include "framework/property_stream_format.h"
#include "ole/base64.h"
#include "picture_fixtures.h"
#include "support/persist_media.h"

namespace {

using vx::testing::LoadBag;
using vx::testing::LoadStream;
using vx::testing::SaveBag;
using vx::testing::SaveStream;

// Exchanges the version, two pictures and a trailing number, always in that order. Two pictures
// let one test treat them differently in the same load, and the number shows whether the load got
// past them.
class PictureControl final : public COleControl {
public:
    PictureControl() { InitializeIIDs(&IID_IDispatch, &IID_IDispatch); }

    void DoPropExchange(CPropExchange* px) override {
        ExchangeVersion(px, 0x00040001);
        PX_Picture(px, "First", first);
        PX_Picture(px, "Second", second);
        PX_Long(px, "After", after, 0);
    }
    const vx::DispatchTable& GetDispatchMap() const override {
        static const vx::DispatchTable table({});
        return table;
    }
    void GetClassID(CLSID* clsid) override { *clsid = GUID_NULL; }
    UINT GetUserTypeNameID() override { return 1; }
    DWORD GetMiscStatus() override { return 0; }

    CPictureHolder first;
    CPictureHolder second;
    // Starts at a value that the exchange default of 0 can't produce, so -1 after a load means
    // that the step for this member never ran.
    LONG after = -1;
};

class ControlRef {
public:
    ControlRef() : control_(new PictureControl), unknown_(ComPtr<IUnknown>::Adopt(control_->GetControllingUnknown())) {}
    PictureControl* operator->() const { return control_; }
    // Lets a reference be passed straight to the save and load helpers, which work on the
    // control's IUnknown.
    operator IUnknown*() const { return unknown_.Get(); }

private:
    // Must stay declared before unknown_: members are initialised in declaration order, and
    // unknown_ is built by a call through this pointer. The pointer is usable only while unknown_
    // keeps the control alive.
    PictureControl* control_;
    ComPtr<IUnknown> unknown_;
};

ComPtr<IPicture> FromBytes(const std::vector<BYTE>& bytes) {
    ComPtr<IPicture> picture;
    EXPECT_EQ(vx::LoadPictureFromBytes(bytes, picture.Put()), S_OK);
    return picture;
}

// A bitmap made from a handle, as the control's derived disabled picture is.
ComPtr<IPicture> FromHandle() {
    const DWORD pixels[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00123456};
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_BITMAP;
    // Four DWORDs fill 2 by 2 pixels at 32 bits each, with no padding between the rows.
    desc.bmp.hbitmap = CreateBitmap(2, 2, 1, 32, pixels);
    ComPtr<IPicture> picture;
    // TRUE hands the bitmap handle to the picture, which deletes it when it is destroyed; deleting
    // it here as well would break the picture.
    EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, picture.PutVoid()), S_OK);
    return picture;
}

vx::PictureFile FileOf(const CPictureHolder& holder) { return vx::PictureFileBytes(holder.m_pPict); }

// Loads `saved`'s set into a new control through the medium, which saves it first.
using Medium = void (*)(const ControlRef& saved, const ControlRef& loaded);
void ThroughStream(const ControlRef& saved, const ControlRef& loaded) {
    EXPECT_EQ(LoadStream(loaded, SaveStream(saved)), S_OK);
}
// Doesn't ask for the load's HRESULT, unlike the stream version, so a failed load shows up only in
// what the loaded control holds.
void ThroughBag(const ControlRef& saved, const ControlRef& loaded) { LoadBag(loaded, SaveBag(saved)); }
// Each test that walks this table runs the same checks once per medium; the name goes into the
// failure trace.
const std::pair<const char*, Medium> kMedia[] = {{"stream", ThroughStream}, {"bag", ThroughBag}};

TEST(PersistPictureExchange, EveryPictureKindLoadsBackAsTheSameFileInEitherMedium) {
    struct Case {
        const char* name;
        ComPtr<IPicture> picture;
        SHORT kind;
    };
    const Case cases[] = {
        {"bmp file", FromBytes(vx::test::RgbBmp()), PICTYPE_BITMAP},
        {"bitmap handle", FromHandle(), PICTYPE_BITMAP},
        {"icon", FromBytes(vx::test::QuarterIcon(16)), PICTYPE_ICON},
        {"wmf", FromBytes(vx::test::ReadTestFile("wine_stretchdib_8x6.wmf")), PICTYPE_METAFILE},
        {"emf", FromBytes(vx::test::ReadTestFile("wine_fill_2540x1270.emf")), PICTYPE_ENHMETAFILE},
    };
    for (const auto& [medium, through] : kMedia) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(medium) + ", " + c.name);
            // Both controls are new in each round, so a picture from an earlier case can't make a
            // failed load look right.
            ControlRef saved;
            saved->first.SetPicture(c.picture.Get());
            ControlRef loaded;
            through(saved, loaded);
            EXPECT_EQ(loaded->first.GetType(), c.kind);
            // Without this check, two holders that both gave no bytes would pass the comparisons
            // below.
            EXPECT_FALSE(FileOf(loaded->first).bytes.empty());
            EXPECT_EQ(FileOf(loaded->first).format, FileOf(saved->first).format);
            // Compares what both holders write out rather than the input file, so the case made
            // from a bitmap handle, which has no input file, is covered as well.
            EXPECT_EQ(FileOf(loaded->first).bytes, FileOf(saved->first).bytes);
        }
    }
}

TEST(PersistPictureExchange, NoPictureLoadsAsAnEmptyOneAndAnAbsentNameLeavesTheHolder) {
    for (const auto& [medium, through] : kMedia) {
        SCOPED_TRACE(medium);
        ControlRef saved;
        saved->first.CreateEmpty();  // second stays uninitialised: both are saved as none
        ControlRef loaded;
        // Both holders start with a bitmap, so finding PICTYPE_NONE afterwards proves that the
        // load replaced it and didn't merely skip the property.
        loaded->first.SetPicture(FromHandle().Get());
        loaded->second.SetPicture(FromHandle().Get());
        through(saved, loaded);
        EXPECT_EQ(loaded->first.GetType(), PICTYPE_NONE);
        EXPECT_EQ(loaded->second.GetType(), PICTYPE_NONE);
    }

    ControlRef fromStream;
    fromStream->second.SetPicture(FromHandle().Get());
    // A set without records is valid and loads with S_OK. Neither name is found, so first stays
    // uninitialised, which is a different state from PICTYPE_NONE, and second keeps its bitmap.
    ASSERT_EQ(LoadStream(fromStream, vx::EncodePropertySet({})), S_OK);
    EXPECT_EQ(fromStream->first.GetType(), PICTYPE_UNINITIALIZED);
    EXPECT_EQ(fromStream->second.GetType(), PICTYPE_BITMAP);

    ControlRef fromBag;
    fromBag->second.SetPicture(FromHandle().Get());
    // A stored none and a missing line differ: First is present and becomes an empty picture,
    // while Second has no line and keeps its bitmap.
    LoadBag(fromBag, "First = none\n");
    EXPECT_EQ(fromBag->first.GetType(), PICTYPE_NONE);
    EXPECT_EQ(fromBag->second.GetType(), PICTYPE_BITMAP);
}

TEST(PersistPictureExchange, TheSetsPictureFormIsTheFormatAndTheFileBytes) {
    ControlRef control;
    control->first.SetPicture(FromBytes(vx::test::RgbBmp()).Get());
    control->after = 7;
    std::optional<std::vector<vx::StoredProperty>> records = vx::DecodePropertySet(SaveStream(control));
    ASSERT_TRUE(records);
    // The records follow the order of DoPropExchange: _Version, First, Second, After. The indexes
    // 1 and 2 below rely on that.
    ASSERT_EQ(records->size(), 4u);
    EXPECT_EQ((*records)[1].name, "First");
    EXPECT_EQ((*records)[1].tag, vx::StreamTag::Picture);
    // One byte gives the length of the format name, here 3, then come its characters, and the
    // file's bytes follow unchanged.
    std::vector<BYTE> expected = {3, 'b', 'm', 'p'};
    const std::vector<BYTE> bmp = vx::test::RgbBmp();
    expected.insert(expected.end(), bmp.begin(), bmp.end());
    EXPECT_EQ((*records)[1].value, expected);
    // Having no picture is stored as a format name of length 0 with nothing after it, so the
    // record still exists and differs from an absent one.
    EXPECT_EQ((*records)[2].value, std::vector<BYTE>{0});

    // The version is written in decimal: 0x00040001 is 4 * 65536 + 1 = 262145.
    EXPECT_EQ(SaveBag(control), "_Version = 262145\nFirst = bmp:" + vx::EncodeBase64(bmp) +
                                    "\nSecond = none\nAfter = 7\n");
}

// Without a guard around the step, the archive error ends the load: what comes after it keeps
// its value, and the persistence interface returns the reader's error.
TEST(PersistPictureExchange, DamagedDataEndsAnUnguardedLoadWithTheReadersError) {
    const std::vector<BYTE> bmp = vx::test::RgbBmp();
    std::vector<BYTE> cut = {3, 'b', 'm', 'p'};
    // Twenty bytes hold the whole 14-byte BMP file header but only the first six bytes of the info
    // header, so the format matches and the image can't be read.
    cut.insert(cut.end(), bmp.begin(), bmp.begin() + 20);
    struct StreamCase {
        vx::StoredProperty first;
        HRESULT expected;
    };
    // The error depends on where the damage is. A cut file behind a sound format name, or a record
    // with another tag, is an invalid picture; a name length of 9 with one character after it
    // breaks the record itself and is reported as a corrupt file.
    const StreamCase streamCases[] = {
        {{"First", vx::StreamTag::Picture, cut}, CTL_E_INVALIDPICTURE},
        {{"First", vx::StreamTag::Picture, {9, 'b'}}, STG_E_DOCFILECORRUPT},
        {{"First", vx::StreamTag::Long, {1, 0, 0, 0}}, CTL_E_INVALIDPICTURE},
    };
    for (const StreamCase& c : streamCases) {
        ControlRef control;
        // The After record is sound and would load as 5, so the -1 checked below shows that the
        // exchange stopped at First. The set is encoded properly too, which leaves the damage
        // inside the first value only.
        const vx::StoredProperty records[] = {c.first, {"After", vx::StreamTag::Long, {5, 0, 0, 0}}};
        EXPECT_EQ(LoadStream(control, vx::EncodePropertySet(records)), c.expected);
        EXPECT_EQ(control->first.GetType(), PICTYPE_UNINITIALIZED);
        EXPECT_EQ(control->after, -1);
    }

    struct BagCase {
        const char* line;
        HRESULT expected;
        const char* problem;
    };
    // A known format with bad data is an invalid picture, while a plain number is a type mismatch.
    // A null problem means that the bag's message isn't checked for that case.
    const BagCase bagCases[] = {
        {"First = bmp:AAAA", CTL_E_INVALIDPICTURE, "F.txt:1: First: the picture data is damaged"},
        {"First = 5", DISP_E_TYPEMISMATCH, "F.txt:1: First: 5 is not a font or picture"},
        {"First = \"Arial\" size=8", CTL_E_INVALIDPICTURE, nullptr},  // a font where a picture belongs
    };
    for (const BagCase& c : bagCases) {
        SCOPED_TRACE(c.line);
        ControlRef control;
        HRESULT hr = S_OK;
        // The bag is kept because its list of problems is read after the load; the HRESULT comes
        // back through the last argument.
        auto bag = LoadBag(control, std::string(c.line) + "\nAfter = 5\n", &hr);
        EXPECT_EQ(hr, c.expected);
        EXPECT_EQ(control->after, -1);
        if (c.problem) {
            EXPECT_EQ(bag->Problems().front(), c.problem);
        }
    }
}

}  // namespace
