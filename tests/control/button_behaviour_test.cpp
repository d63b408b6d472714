// The property rules that involve more than one member: toggle and value, border and corners,
// the enable model, data methods and their captions, and the values read from the extent.
#include <span>

#include "button_fixture.h"

namespace vxtest {
namespace {

class BehaviourTest : public ButtonTest {
protected:
    void SetUp() override { CreateButton(120, 40); }
    SHORT BorderStyle() { return Get("BorderStyle").Get()->iVal; }
};

// ButtonState 0 is down and 1 is up, so the button is held when Toggle goes off. A push button
// cannot stay down, and the state must return to 1.
TEST_F(BehaviourTest, TurningToggleOffReleasesAHeldButton) {
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    ASSERT_EQ(Put("ButtonState", vx::Variant(0)).hr, S_OK);
    log.clear();
    ASSERT_EQ(Put("Toggle", vx::Variant(false)).hr, S_OK);
    // The release adds a layout and a repaint, but the one notification is Toggle's own; the
    // changed ButtonState raises none.
    EXPECT_EQ(log, (Log{"modified", "layout", "invalidate", "notify 15"}));
    EXPECT_EQ(button->nButtonState, 1);

    // Off while up: nothing but the flag and the notification.
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    log.clear();
    ASSERT_EQ(Put("Toggle", vx::Variant(false)).hr, S_OK);
    EXPECT_EQ(log, (Log{"modified", "notify 15"}));
}

// Value acts as a trigger here. Assigning False twice moves the state from 1 to 0 and back to 1,
// and Value reads True while the button is up.
TEST_F(BehaviourTest, AssigningValueClicksAndFlipsAToggleButtonWhateverTheValue) {
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    log.clear();
    ASSERT_EQ(Put("Value", vx::Variant(false)).hr, S_OK);
    // The click event comes before the flip's layout and repaint, and no "modified" is logged.
    EXPECT_EQ(log, (Log{"event Click", "layout", "invalidate", "notify 21"}));
    EXPECT_EQ(button->nButtonState, 0);
    EXPECT_EQ(Get("Value").Get()->boolVal, VARIANT_FALSE);
    ASSERT_EQ(Put("Value", vx::Variant(false)).hr, S_OK);
    EXPECT_EQ(button->nButtonState, 1);
    EXPECT_EQ(Get("Value").Get()->boolVal, VARIANT_TRUE);
}

// Disabling suppresses the click event but not the flip: the state still goes from 1 to 0, with
// its layout, repaint and notification.
TEST_F(BehaviourTest, ValueFlipsADisabledToggleButtonWithoutAClick) {
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    ASSERT_EQ(Put("Enabled", vx::Variant(false)).hr, S_OK);
    log.clear();
    ASSERT_EQ(Put("Value", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(log, (Log{"layout", "invalidate", "notify 21"}));
    EXPECT_EQ(button->nButtonState, 0);
}

// Without Toggle there is no state to flip, so the log holds neither a repaint nor a notification.
TEST_F(BehaviourTest, ValueOnAPushButtonOnlyClicks) {
    ASSERT_EQ(Put("Value", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(log, (Log{"event Click"}));
    EXPECT_EQ(button->nButtonState, 1);
}

TEST_F(BehaviourTest, DispidZeroIsValue) {
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    log.clear();
    ASSERT_EQ(PutId(DISPID_VALUE, vx::Variant(true)).hr, S_OK);
    // The notification carries 21, the same as for an assignment by name, and not the zero the
    // caller used.
    EXPECT_EQ(log, (Log{"event Click", "layout", "invalidate", "notify 21"}));
    EXPECT_EQ(Describe(GetId(DISPID_VALUE)), Describe(Get("Value")));
    EXPECT_EQ(GetId(DISPID_VALUE).Get()->boolVal, VARIANT_FALSE);
    // Reading Value is refused in design mode. The fixture fills in scode just for
    // DISP_E_EXCEPTION, so this comparison also shows that the refusal came as an exception.
    SetUserMode(false);
    Outcome outcome;
    GetId(DISPID_VALUE, &outcome);
    EXPECT_EQ(outcome.scode, CTL_E_GETNOTSUPPORTED);
}

TEST_F(BehaviourTest, BorderAndRoundedCornersWorkThroughBorderStyle) {
    // An existing border keeps its corners; a border turned on again is rounded.
    ASSERT_EQ(Put("BorderStyle", vx::Variant(2)).hr, S_OK);
    // Style 2 already is a border, so turning Border on leaves it at 2. From 0 the same assignment
    // gives 1, as seen further down.
    ASSERT_EQ(Put("Border", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(BorderStyle(), 2);
    ASSERT_EQ(Put("Border", vx::Variant(false)).hr, S_OK);
    EXPECT_EQ(BorderStyle(), 0);
    EXPECT_EQ(Get("Border").Get()->boolVal, VARIANT_FALSE);
    ASSERT_EQ(Put("Border", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(BorderStyle(), 1);

    // With a border present, RoundedCorners switches between style 2 for False and style 1 for
    // True.
    ASSERT_EQ(Put("RoundedCorners", vx::Variant(false)).hr, S_OK);
    EXPECT_EQ(BorderStyle(), 2);
    EXPECT_EQ(Get("RoundedCorners").Get()->boolVal, VARIANT_FALSE);
    ASSERT_EQ(Put("RoundedCorners", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(BorderStyle(), 1);

    // Without a border the corners are not kept anywhere.
    ASSERT_EQ(Put("BorderStyle", vx::Variant(0)).hr, S_OK);
    // The assignment succeeds although nothing changes: the style stays 0 and the property reads
    // False again.
    ASSERT_EQ(Put("RoundedCorners", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(BorderStyle(), 0);
    EXPECT_EQ(Get("RoundedCorners").Get()->boolVal, VARIANT_FALSE);
}

TEST_F(BehaviourTest, PlainStoredValuesTakeWhatTheirRangeAllows) {
    ASSERT_EQ(Put("Style", vx::Variant(7)).hr, S_OK);
    EXPECT_EQ(Get("Style").Get()->iVal, 7);
    ASSERT_EQ(Put("CaptionPosition", vx::Variant(4)).hr, S_OK);
    EXPECT_EQ(Get("CaptionPosition").Get()->iVal, 4);
    ASSERT_EQ(Put("BevelWidth", vx::Variant(10)).hr, S_OK);
    // 15 is the top of the ordinary range and 99 the one value accepted beyond it, so both edges
    // are tried.
    ASSERT_EQ(Put("MousePointer", vx::Variant(15)).hr, S_OK);
    ASSERT_EQ(Put("MousePointer", vx::Variant(static_cast<std::int32_t>(VXCmdLib::enumMP::_VX_MP_CUSTOM))).hr, S_OK);
    EXPECT_EQ(Get("MousePointer").Get()->iVal, 99);
    ASSERT_EQ(Put("Appearance", vx::Variant(0)).hr, S_OK);
    EXPECT_EQ(Get("Appearance").Get()->iVal, 0);
    // A VARIANT_BOOL property takes any number as true.
    ASSERT_EQ(Put("Toggle", vx::Variant(2)).hr, S_OK);
    EXPECT_EQ(button->bToggle, 1);
}

// The extent is kept in HIMETRIC, so the way back has to round. 40 pixels become 1058 units, which
// is 39.99 pixels, and cutting off the fraction would read 39.
TEST_F(BehaviourTest, HiddenSizePropertiesReadTheExtentInPixels) {
    EXPECT_EQ(Get("HdnWidth").Get()->lVal, 120);
    EXPECT_EQ(Get("HdnHeight").Get()->lVal, 40);
}

// Three flags take part: what the user asked for, what the data method permits, and the resulting
// state. The request is recorded even when it cannot take effect.
TEST_F(BehaviourTest, EnabledFollowsTheRequestOnlyWhileTheDataMethodAllows) {
    // Set directly to stand in for a data method that forbids the button. Nothing is recomputed at
    // this point, so the button is still enabled on the next line.
    button->bEnableAllowed = FALSE;
    ASSERT_EQ(Put("Enabled", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(button->bEnableRequested, 1);
    EXPECT_EQ(Get("Enabled").Get()->boolVal, VARIANT_TRUE);  // unchanged: it was enabled
    ASSERT_EQ(Put("Enabled", vx::Variant(false)).hr, S_OK);
    // The earlier False has really disabled the button, so this True is recorded as a request but
    // cannot enable it.
    ASSERT_EQ(Put("Enabled", vx::Variant(true)).hr, S_OK);
    EXPECT_EQ(button->bEnableRequested, 1);
    EXPECT_EQ(button->bEnabled, 0);

    // Values other than 0, 1 and -1 change nothing and raise nothing.
    log.clear();
    // Called on the object itself, because an assignment through Invoke takes 2 as true and the
    // raw number would not arrive.
    EXPECT_NO_THROW(button->SetEnabled(2));
    EXPECT_EQ(button->bEnableRequested, 1);
    EXPECT_EQ(button->bEnabled, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(BehaviourTest, DesignTimeDataMethodFollowsWithGeneratedCaptionsOnly) {
    SetUserMode(false);
    ASSERT_EQ(Get("Caption").Get()->bstrVal, std::u16string(u"Button1"));
    struct Step {
        SHORT method;
        const char16_t* caption;
    };
    // The order of the steps matters. Method 0 keeps the caption that 8 generated, and the step to
    // 1 then shows that this left-over caption still counts as generated and is replaced.
    const Step steps[] = {{3, u"&Update"}, {8, u"&Previous"}, {0, u"&Previous"}, {1, u"&Add New"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.method);
        ASSERT_EQ(Put("DataMethod", vx::Variant(static_cast<std::int32_t>(step.method))).hr, S_OK);
        EXPECT_EQ(Get("Caption").Get()->bstrVal, std::u16string(step.caption));
    }
    // A caption the designer typed stays; the match is exact.
    for (const char* typed : {"Go", "&add new", "Button1 "}) {
        ASSERT_EQ(Put("Caption", vx::Variant(typed)).hr, S_OK);
        ASSERT_EQ(Put("DataMethod", vx::Variant(5)).hr, S_OK);
        EXPECT_EQ(AnsiFromBstr(Get("Caption").Get()->bstrVal), typed);
    }
}

// "Button1" is a caption that design mode would replace, as the test before shows, so it is the
// mode that protects it here.
TEST_F(BehaviourTest, RunTimeDataMethodLeavesTheCaptionAlone) {
    ASSERT_EQ(Put("DataMethod", vx::Variant(7)).hr, S_OK);
    EXPECT_EQ(AnsiFromBstr(Get("Caption").Get()->bstrVal), "Button1");
}

TEST_F(BehaviourTest, BookmarkButtonIsUsableOnlyWithAByteArrayOnAMovableSource) {
    const BYTE row[] = {0x0A, 0x0B};
    // No source is bound in this test, so the flag is set by hand. It has to be set before
    // DataMethod, whose assignment works out the enabled state.
    button->bCanMove = TRUE;
    ASSERT_EQ(Put("DataMethod", vx::Variant(4)).hr, S_OK);
    EXPECT_EQ(button->bEnabled, 0);  // Bookmark is empty
    ASSERT_EQ(Put("Bookmark", vx::Variant(std::span<const BYTE>(row))).hr, S_OK);
    EXPECT_EQ(button->bEnabled, 1);
    // An empty Variant withdraws the bookmark. The button goes disabled while the user's request
    // stays at 1, so a later bookmark could enable it again.
    ASSERT_EQ(Put("Bookmark", vx::Variant()).hr, S_OK);
    EXPECT_EQ(button->bEnabled, 0);
    EXPECT_EQ(button->bEnableRequested, 1);

    // The user's Enabled = false outlasts a usable bookmark.
    ASSERT_EQ(Put("Enabled", vx::Variant(false)).hr, S_OK);
    ASSERT_EQ(Put("Bookmark", vx::Variant(std::span<const BYTE>(row))).hr, S_OK);
    EXPECT_EQ(button->bEnabled, 0);

    // The getter hands out a copy.
    vx::Variant copy = Get("Bookmark");
    ASSERT_EQ(copy.Type(), VT_ARRAY | VT_UI1);
    // A different array pointer with the same contents shows a deep copy, which a caller may
    // change or free without touching the button's bookmark.
    EXPECT_NE(copy.Get()->parray, button->varBookmark.Get()->parray);
    EXPECT_EQ(static_cast<const BYTE*>(copy.Get()->parray->pvData)[1], 0x0B);
}

// The counterpart of the test above: bCanMove is left alone, and a valid byte array by itself does
// not make the button usable.
TEST_F(BehaviourTest, BookmarkNeedsASourceThatCanMove) {
    const BYTE row[] = {1, 2, 3};
    ASSERT_EQ(Put("Bookmark", vx::Variant(std::span<const BYTE>(row))).hr, S_OK);
    ASSERT_EQ(Put("DataMethod", vx::Variant(4)).hr, S_OK);
    EXPECT_EQ(button->bEnableAllowed, 0);
    EXPECT_EQ(button->bEnabled, 0);
}

}  // namespace
}  // namespace vxtest
