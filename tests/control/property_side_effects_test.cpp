// A successful assignment stores the value and then runs its side effects in their order:
// modified flag, layout pass, repaint, change notification, as the container sees them.
#include <cmath>
#include <limits>
#include <span>

#include "button_fixture.h"

namespace vxtest {
namespace {

// Each test assigns properties on a live button and compares the whole log of what the container
// saw with an expected trace, so an extra, missing or reordered entry fails. A table row holds one
// assignment and its trace, and ExpectTraces runs the rows in order on the same button. State
// therefore carries over from row to row, and some traces depend on what was assigned before. The
// later tests use this on purpose: they put the button into a state first and then expect a
// different trace for the same property.
struct Assignment {
    const char* property;
    vx::Variant value;
    Log trace;
};

class SideEffectsTest : public ButtonTest {
protected:
    void SetUp() override { CreateButton(); }

    // An ASSERT failure in here returns from this helper only: the remaining rows are skipped, but
    // the calling test goes on.
    void ExpectTraces(std::span<const Assignment> assignments) {
        for (const Assignment& a : assignments) {
            SCOPED_TRACE(std::string(a.property) + " = " + Describe(a.value));
            // Drops what creating the button, earlier rows or a bare Put in the test have logged,
            // so the trace belongs to this assignment alone.
            log.clear();
            ASSERT_EQ(Put(a.property, a.value).hr, S_OK);
            EXPECT_EQ(log, a.trace);
        }
    }
};

TEST_F(SideEffectsTest, EachSetterRunsItsSideEffectsInOrder) {
    // The rows share one button, so their order matters. ZoomFactor has to stay above SizePicture:
    // once SizePicture is true, assigning ZoomFactor logs neither a layout nor a repaint.
    const Assignment assignments[] = {
        {"LightColor", vx::Variant(0xFF), {"modified", "invalidate", "notify 10"}},
        {"ShadeColor", vx::Variant(0x80), {"modified", "invalidate", "notify 11"}},
        {"BorderColor", vx::Variant(static_cast<std::int32_t>(0x8000000F)), {"modified", "invalidate", "notify 12"}},
        {"BevelWidth", vx::Variant(10), {"modified", "layout", "invalidate", "notify 13"}},
        {"ZoomFactor", vx::Variant(2.5), {"modified", "layout", "invalidate", "notify 16"}},
        {"CaptionPosition", vx::Variant(4), {"modified", "layout", "invalidate", "notify 17"}},
        {"BorderStyle", vx::Variant(2), {"modified", "layout", "invalidate", "notify -504"}},
        {"Border", vx::Variant(false), {"modified", "layout", "invalidate", "notify -504"}},
        {"RoundedCorners", vx::Variant(true), {"modified", "invalidate", "notify -504"}},
        {"SizePicture", vx::Variant(true), {"modified", "layout", "invalidate", "notify 22"}},
        {"MouseFocus", vx::Variant(false), {"modified", "invalidate", "notify 23"}},
        {"MultiLine", vx::Variant(3), {"modified", "layout", "invalidate", "notify 27"}},
        {"ChiselText", vx::Variant(2), {"modified", "invalidate", "notify 29"}},
        {"Style", vx::Variant(7), {"modified", "layout", "invalidate", "notify 1"}},
        // Appearance notifies before it marks the control modified, and draws nothing new.
        {"Appearance", vx::Variant(0), {"notify 37", "modified"}},
        {"ToolTip", vx::Variant("Next record"), {"modified", "notify 31"}},
        {"MousePointer", vx::Variant(99), {"modified", "notify 32"}},
        {"DataMethod", vx::Variant(3), {"modified", "notify 26"}},
        {"Bookmark", vx::Variant(std::span<const BYTE>()), {"modified", "notify 36"}},
        // The Enabled setter marks nothing and notifies nobody.
        {"Enabled", vx::Variant(false), {"layout", "invalidate"}},
        {"Enabled", vx::Variant(true), {"layout", "invalidate"}},
    };
    ExpectTraces(assignments);
}

// The same two assignments run twice, before and after the colours come into use; only the second
// run expects a repaint.
TEST_F(SideEffectsTest, ColourRepaintsOnlyWhereTheColourShows) {
    const Assignment plain[] = {
        {"ChiselColor", vx::Variant(0x123456), {"modified", "notify 28"}},
        {"DisabledColor", vx::Variant(0x654321), {"modified", "notify 30"}},
    };
    ExpectTraces(plain);
    // ChiselText 1 brings ChiselColor into use and a disabled button brings DisabledColor into
    // use. ChiselColor is still expected to repaint while the button is disabled, so its repaint
    // follows ChiselText and not the enabled state.
    ASSERT_EQ(Put("ChiselText", vx::Variant(1)).hr, S_OK);
    ASSERT_EQ(Put("Enabled", vx::Variant(false)).hr, S_OK);
    // The values equal those already stored, yet the full trace is expected: a setter does not
    // skip an assignment that changes nothing.
    const Assignment shown[] = {
        {"ChiselColor", vx::Variant(0x123456), {"modified", "invalidate", "notify 28"}},
        {"DisabledColor", vx::Variant(0x654321), {"modified", "invalidate", "notify 30"}},
    };
    ExpectTraces(shown);
}

TEST_F(SideEffectsTest, ZoomFactorIsOnlyStoredWhileThePictureIsSizedToTheButton) {
    ASSERT_EQ(Put("SizePicture", vx::Variant(true)).hr, S_OK);
    // With SizePicture false the same property also logs "layout" and "invalidate", as in the
    // first table.
    const Assignment zoom[] = {{"ZoomFactor", vx::Variant(3.0), {"modified", "notify 16"}}};
    ExpectTraces(zoom);
    // The value must be kept although nothing is redrawn. 3.0 is exact in a float, so a plain
    // comparison is enough.
    EXPECT_EQ(Get("ZoomFactor").Get()->fltVal, 3.0f);
}

TEST_F(SideEffectsTest, ButtonStateMarksTheFormModifiedOnlyForAToggleButton) {
    // A push button lays out, repaints and notifies but does not log "modified"; Toggle adds that
    // entry in front.
    const Assignment push[] = {{"ButtonState", vx::Variant(0), {"layout", "invalidate", "notify 14"}}};
    ExpectTraces(push);
    // Reads the member itself, to show that the state is stored even though the control was not
    // marked modified.
    EXPECT_EQ(button->nButtonState, 0);
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    const Assignment toggle[] = {{"ButtonState", vx::Variant(1), {"modified", "layout", "invalidate", "notify 14"}}};
    ExpectTraces(toggle);
}

TEST_F(SideEffectsTest, ColorSourceSystemResetsAllSevenColours) {
    // One ordinary RGB value for all seven, different from every system colour expected below, so
    // a colour that was not reset would show.
    for (const char* name : {"LightColor", "ShadeColor", "BorderColor", "ChiselColor", "DisabledColor", "BackColor",
                             "ForeColor"})
        ASSERT_EQ(Put(name, vx::Variant(0x00112233)).hr, S_OK) << name;

    log.clear();
    // Assigning 0 runs the property's own side effects and leaves the colours alone; LightColor is
    // read back as the sample.
    ASSERT_EQ(Put("ColorSource", vx::Variant(0)).hr, S_OK);
    EXPECT_EQ(log, (Log{"modified", "invalidate", "notify 20"}));
    EXPECT_EQ(Get("LightColor").Get()->lVal, 0x00112233);

    log.clear();
    ASSERT_EQ(Put("ColorSource", vx::Variant(1)).hr, S_OK);
    // BackColor (-501) and ForeColor (-513) each log a full trace of their own before ColorSource
    // logs its own. The other five colours change without a notification.
    EXPECT_EQ(log, (Log{"modified", "invalidate", "notify -501", "modified", "invalidate", "notify -513", "modified",
                        "invalidate", "notify 20"}));
    // The high byte 0x80 marks an OLE_COLOR as a system colour index: 0x80000014 is index 20.
    const std::pair<const char*, DWORD> system[] = {
        {"LightColor", 0x80000014}, {"ChiselColor", 0x80000014}, {"ShadeColor", 0x80000010},
        {"BorderColor", 0x80000006}, {"DisabledColor", 0x80000011}, {"BackColor", 0x8000000F},
        {"ForeColor", 0x80000012},
    };
    // lVal is signed, so 0x80000014 reads back as a negative number; the cast compares the bare 32
    // bits.
    for (auto [name, colour] : system) EXPECT_EQ(static_cast<DWORD>(Get(name).Get()->lVal), colour) << name;
    // The 1 is not kept: the property reads 0 again once the colours are reset.
    EXPECT_EQ(Get("ColorSource").Get()->iVal, 0);
}

TEST_F(SideEffectsTest, ZoomFactorAcceptsZeroNegativeZeroAndInfinity) {
    log.clear();
    ASSERT_EQ(Put("ZoomFactor", vx::Variant(-0.0)).hr, S_OK);
    // -0.0 == 0.0 is true, so only the sign bit can show that negative zero survived.
    EXPECT_TRUE(std::signbit(Get("ZoomFactor").Get()->fltVal));
    ASSERT_EQ(Put("ZoomFactor", vx::Variant(0.0)).hr, S_OK);
    // 1e300 is finite but far above the largest float, about 3.4e38, so narrowing it must fail.
    // The infinity below is already a float and is accepted.
    ASSERT_EQ(Put("ZoomFactor", vx::Variant(1e300)).hr, DISP_E_OVERFLOW);
    ASSERT_EQ(Put("ZoomFactor", vx::Variant(std::numeric_limits<float>::infinity())).hr, S_OK);
    EXPECT_TRUE(std::isinf(Get("ZoomFactor").Get()->fltVal));
}

}  // namespace
}  // namespace vxtest
