// The caption's mnemonic as the container sees it (the control information and the mnemonic
// call), and the control's answers to ambient property changes.
#include "interaction/mnemonic.h"
#include "interaction_fixture.h"
#include "ole/dispids.h"

namespace vxtest {
namespace {

TEST(MnemonicKey, IsTheCharacterAfterTheFirstSingleAmpersandUpperCased) {
    struct Case {
        const char* caption;
        char key;
    };
    // Ampersands are read in pairs from the left, a pair being a literal one. In "&&&z" the first
    // two form a pair and the third marks z, giving 'Z'; in "&&x&c" the mark comes before c. An
    // ampersand with nothing after it gives 0.
    const Case cases[] = {
        {"&Add New", 'A'},  {"&&x&c", 'C'},   {"Save &as", 'A'}, {"a&&b", 0},    {"Fish && Chips", 0},
        {"Trailing&", 0},   {"", 0},          {"&1st", '1'},     {"&&&z", 'Z'},  {"no mnemonic", 0},
        {"&\xe9t\xe9", '\xe9'},  // only a to z are upper-cased
    };
    for (const Case& c : cases) EXPECT_EQ(interaction::MnemonicKey(c.caption), c.key) << '"' << c.caption << '"';
}

class MnemonicTest : public InputTest {
protected:
    ComPtr<IOleControl> OleControl() {
        ComPtr<IOleControl> control;
        button->ExternalQueryInterface(uuidof<IOleControl>(), control.PutVoid());
        return control;
    }

    // The single accelerator entry the control reports, or nothing when it reports no table.
    std::optional<ACCEL> ReportedAccelerator() {
        CONTROLINFO info{};
        EXPECT_EQ(OleControl()->GetControlInfo(&info), S_OK);
        if (!info.hAccel) return std::nullopt;
        // The test passes cb as 0, so the control must fill it in: 4 + 4 + 2 + 2 of padding + 4
        // bytes, with 4-byte handles.
        EXPECT_EQ(info.cb, 16u);
        EXPECT_EQ(info.cAccel, 1);
        EXPECT_EQ(info.dwFlags, 0u);
        ACCEL entry{};
        EXPECT_EQ(CopyAcceleratorTableA(info.hAccel, &entry, 1), 1);
        return entry;
    }

    // Under OLE's rules the container matches the key against the reported table before it calls
    // OnMnemonic; both callers leave the caption as Place made it.
    void PressMnemonic() {
        MSG msg{Window(), WM_SYSKEYDOWN, 'C', 0, 0, {}};
        EXPECT_EQ(OleControl()->OnMnemonic(&msg), S_OK);
    }
};

TEST_F(MnemonicTest, ControlInformationCarriesAltAndTheCaptionsKey) {
    Place();
    struct Case {
        const char* caption;
        WORD key;
    };
    // A caption without a mnemonic still has to yield a table, whose entry then has key 0.
    for (const Case& c : {Case{"&&x&c", 'C'}, Case{"Trailing&", 0}, Case{"&&only", 0}, Case{"&next", 'N'}}) {
        Put("Caption", vx::Variant(c.caption));
        const std::optional<ACCEL> entry = ReportedAccelerator();
        ASSERT_TRUE(entry) << c.caption;
        // FVIRTKEY (0x01) together with FALT (0x10).
        EXPECT_EQ(entry->fVirt, 0x11) << c.caption;
        EXPECT_EQ(entry->key, c.key) << c.caption;
        EXPECT_EQ(entry->cmd, 1) << c.caption;
    }
}

TEST_F(MnemonicTest, CaptionChangeAsksTheContainerForTheAcceleratorAgain) {
    Place();
    Put("Caption", vx::Variant("&Go"));
    EXPECT_NE(std::find(log.begin(), log.end(), "controlinfo"), log.end());
}

TEST_F(MnemonicTest, MnemonicClicksWithoutMovingTheFace) {
    Place();
    Put("Toggle", vx::Variant(true));
    Put("DataMethod", vx::Variant(SHORT{7}));
    log.clear();
    PressMnemonic();
    EXPECT_EQ(events, (Log{"QueryMethod(0)", "Click"}));
    // A mouse press and release would flip a toggle from 1 to 0; the mnemonic fires the click
    // without going through the press.
    EXPECT_EQ(Face(), "1") << "a toggle keeps its state";
    EXPECT_EQ(std::find(log.begin(), log.end(), "invalidate"), log.end()) << "no repaint";
}

TEST_F(MnemonicTest, MnemonicOfADisabledOrDeadButtonFiresNothing) {
    Place();
    Put("Enabled", vx::Variant(false));
    PressMnemonic();
    // Enabled again, so that the second press is stopped by the UI-dead state alone.
    Put("Enabled", vx::Variant(true));
    SetUIDead(true);
    PressMnemonic();
    EXPECT_TRUE(events.empty());
}

TEST_F(MnemonicTest, AmbientChangesRepaintAndOnlySomeRecomputeTheLayout) {
    Place();
    struct Case {
        DISPID id;
        Log trace;
    };
    // The whole log is compared, so order counts and an empty trace means no reaction.
    // DISPID_UNKNOWN is OLE's way of saying that several properties may have changed, so it gets
    // the fuller treatment.
    const Case cases[] = {
        {DISPID_AMBIENT_USERMODE, {"layout", "invalidate"}},
        {DISPID_AMBIENT_UIDEAD, {"layout", "invalidate"}},
        {DISPID_UNKNOWN, {"layout", "invalidate"}},
        {DISPID_AMBIENT_DISPLAYASDEFAULT, {"invalidate"}},
        {DISPID_AMBIENT_BACKCOLOR, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(OleControl()->OnAmbientPropertyChange(c.id), S_OK);
        EXPECT_EQ(log, c.trace) << "DISPID " << c.id;
    }
}

}  // namespace
}  // namespace vxtest
