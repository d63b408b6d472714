// Pictures on the face: the derived disabled picture and its hand-over rules, the picture
// properties' type checks, and zoomed bitmaps.
#include <algorithm>

#include "ole/picture.h"
#include "render_fixture.h"

namespace vxtest {
namespace {

// Drives the button's picture properties through automation and checks what they leave behind: the
// ownership flag, the kind of picture held, the error given and the pixels painted. SetUp builds a
// small button with a known BackColor; tests then write pictures with Assign and read them back
// with Held or from the control's own fields. Tests that look at painted pixels set rPic by hand
// just before Paint, so the picture's place does not depend on the layout.
constexpr COLORREF kBack = 0x00102030;
// COLORREF keeps red in the low byte, so these are red, green, blue, cyan, yellow and white. All
// six differ, so a wrong pixel shows which source pixel it came from.
constexpr COLORREF A = 0x000000FF, B = 0x0000FF00, C = 0x00FF0000, D = 0x00FFFF00, E = 0x0000FFFF, F = 0x00FFFFFF;

class PictureTest : public RenderTest {
protected:
    // BackColor is set before any picture because the derived picture takes the colour at the
    // moment it is derived and keeps it.
    void SetUp() override {
        CreatePlainButton(40, 30, true);
        SetColor("BackColor", kBack);
        // Reading PictureDisabled in run mode gives the new button an empty one (kind 0), which
        // a bitmap Picture then replaces with the derived picture.
        Get("PictureDisabled");
    }
    // The cast hands the picture over as an automation object even when the pointer is null, which
    // is how the tests clear a property.
    Outcome Assign(const char* property, IPictureDisp* picture) {
        return Put(property, vx::Variant(static_cast<IDispatch*>(picture)));
    }
    // QueryInterface adds a reference that the ComPtr owns, so the picture outlives the local
    // variant. The result is null when the property holds no object.
    ComPtr<IPictureDisp> Held(const char* property) {
        vx::Variant value = Get(property);
        ComPtr<IPictureDisp> picture;
        if (value.Get()->vt == VT_DISPATCH && value.Get()->pdispVal)
            value.Get()->pdispVal->QueryInterface(IID_IPictureDisp, picture.PutVoid());
        return picture;
    }
    // Indexed [y][x]: three columns by two rows of unequal colours, so a flip, a shift or swapped
    // axes changes the result.
    const std::vector<std::vector<COLORREF>> pixels3x2{{A, B, C}, {D, E, F}};
};

TEST_F(PictureTest, DerivedDisabledPictureIsACheckerboardOfBackColor) {
    ASSERT_EQ(Assign("Picture", MakeBitmapPicture(pixels3x2).Get()).hr, S_OK);
    EXPECT_TRUE(button->bOwnPicDisabled);
    const auto derived = PicturePixels(Held("PictureDisabled").Get());
    // Pixels whose x + y is even become BackColor and the others stay: (0,0) A is replaced, (1,0)
    // B is kept, (1,1) E is replaced, (2,1) F is kept.
    const std::vector<std::vector<COLORREF>> expected{{kBack, B, kBack}, {D, kBack, F}};
    EXPECT_EQ(derived, expected);
    // A later BackColor does not derive again.
    SetColor("BackColor", 0x00000000);
    EXPECT_EQ(PicturePixels(Held("PictureDisabled").Get()), expected);
    // The disabled face shows it.
    Put("Enabled", vx::Variant(false));
    // The box is left, top, width, height, so the picture covers x 5 to 7 and x 8 is the first
    // face pixel beside it. BackColor is black by now, so kBack at (5,5) can only come from the
    // derived picture.
    button->rPic = {5, 5, 3, 2};
    auto c = Paint();
    EXPECT_EQ(c->At(5, 5), kBack);
    EXPECT_EQ(c->At(6, 5), B);
    EXPECT_EQ(c->At(8, 5), 0x00000000u);  // the face itself is painted in today's BackColor
}

TEST_F(PictureTest, DisabledPictureHandOverRules) {
    auto bitmap = MakeBitmapPicture(pixels3x2);
    auto user = MakeBitmapPicture({{F, F}, {F, F}});
    struct Step {
        const char* property;
        IPictureDisp* picture;
        bool owned;          // bOwnPicDisabled afterwards
        SHORT disabledKind;  // PictureDisabled's kind afterwards (-1: none)
    };
    auto icon = MakeIconPicture();
    auto empty = MakeEmptyPicture();
    // The steps run in order on one button and each starts from what the previous one left, so a
    // step cannot be moved or removed alone.
    const Step steps[] = {
        {"Picture", bitmap.Get(), true, PICTYPE_BITMAP},
        {"Picture", icon.Get(), false, PICTYPE_NONE},  // the derived picture goes
        {"Picture", bitmap.Get(), true, PICTYPE_BITMAP},
        {"Picture", empty.Get(), false, PICTYPE_NONE},
        {"Picture", bitmap.Get(), true, PICTYPE_BITMAP},
        {"PictureDisabled", user.Get(), false, PICTYPE_BITMAP},  // the user's, kept intact
        {"Picture", bitmap.Get(), false, PICTYPE_BITMAP},  // ... and left alone
        {"PictureDisabled", empty.Get(), true, PICTYPE_BITMAP},  // derived again at once
        {"PictureDisabled", nullptr, false, PICTYPE_UNINITIALIZED},
    };
    int index = 0;
    for (const Step& step : steps) {
        ASSERT_EQ(Assign(step.property, step.picture).hr, S_OK) << index;
        EXPECT_EQ(button->bOwnPicDisabled != FALSE, step.owned) << "step " << index;
        // Reads the field and not the property, because a run-mode get answers an empty picture
        // where there is none and would hide the last step's PICTYPE_UNINITIALIZED.
        EXPECT_EQ(button->picDisabled.GetType(), step.disabledKind) << "step " << index;
        // Step 6 puts a bitmap into Picture while the user's PictureDisabled is in place, so the
        // pixels must still be the user's. A step inserted earlier shifts this number.
        if (index == 6) {
            EXPECT_EQ(PicturePixels(Held("PictureDisabled").Get()), PicturePixels(user.Get()));
        }
        ++index;
    }
}

TEST_F(PictureTest, PictureKindsOutsideTheFaceAreRefused) {
    ComPtr<IPicture> emf;
    ASSERT_EQ(vx::LoadPictureFromFile(VX_TEST_DATA "/pictures/wine_fill_2540x1270.emf", emf.Put()), S_OK);
    ComPtr<IPictureDisp> emfDisp;
    emf->QueryInterface(IID_IPictureDisp, emfDisp.PutVoid());
    auto bitmap = MakeBitmapPicture(pixels3x2);
    auto icon = MakeIconPicture();
    struct Case {
        const char* property;
        IPictureDisp* picture;
        SCODE scode;  // 0: accepted
        const char* message;
    } cases[] = {
        {"Picture", emfDisp.Get(), CTL_E_INVALIDPICTURE, "Picture format not supported."},
        {"PictureDown", emfDisp.Get(), CTL_E_INVALIDPICTURE, "Picture format not supported."},
        {"PictureDisabled", emfDisp.Get(), CTL_E_INVALIDPICTURE, "Picture format not supported."},
        {"MouseIcon", bitmap.Get(), CTL_E_INVALIDPROPERTYVALUE, "The MouseIcon property must be an Icon"},
        {"MouseIcon", emfDisp.Get(), CTL_E_INVALIDPROPERTYVALUE, "The MouseIcon property must be an Icon"},
        {"MouseIcon", icon.Get(), 0, ""},
        {"MouseIcon", nullptr, 0, ""},
        {"PictureDown", icon.Get(), 0, ""},
    };
    for (const Case& test : cases) {
        // The kind is read before the put, so that a refused picture can be shown to leave the
        // property as it was.
        const SHORT before = KindOf(Get(test.property));
        Outcome outcome = Assign(test.property, test.picture);
        if (test.scode == 0) {
            EXPECT_EQ(outcome.hr, S_OK) << test.property;
            continue;
        }
        EXPECT_EQ(outcome.scode, test.scode) << test.property;
        EXPECT_EQ(outcome.description, test.message) << test.property;
        EXPECT_EQ(KindOf(Get(test.property)), before) << test.property;
    }
}

TEST_F(PictureTest, GettersGiveAnEmptyPictureInRunModeOnly) {
    EXPECT_EQ(KindOf(Get("PictureDown")), PICTYPE_NONE);
    // Cleared again because a run-mode read can leave an empty picture in the property, and the
    // design-mode read has to start from none.
    Assign("PictureDown", nullptr);
    SetUserMode(false);
    EXPECT_EQ(Get("PictureDown").Get()->vt, VT_DISPATCH);
    EXPECT_EQ(Get("PictureDown").Get()->pdispVal, nullptr);
}

TEST_F(PictureTest, PictureChangesRepaintOnlyWhenTheFaceShowsThem) {
    auto bitmap = MakeBitmapPicture(pixels3x2);
    auto user = MakeBitmapPicture({{F}});
    auto empty = MakeEmptyPicture();
    struct Case {
        const char* property;
        bool down;
        bool enabled;
        bool userDisabled;  // a PictureDisabled of the user's is in place
        bool repaints;
    } cases[] = {
        {"Picture", false, true, false, true},
        {"Picture", false, false, true, false},  // the disabled face shows the user's picture
        {"Picture", false, false, false, true},  // ... or the derived one, which changes too
        {"PictureDown", false, true, false, false},
        {"PictureDown", true, true, false, true},
        {"PictureDisabled", false, true, false, false},
        {"PictureDisabled", false, false, false, true},
    };
    for (const Case& test : cases) {
        if (test.userDisabled) Assign("PictureDisabled", user.Get());
        Put("ButtonState", vx::Variant(static_cast<std::int16_t>(test.down ? 0 : 1)));
        Put("Enabled", vx::Variant(test.enabled));
        // Dropped here so that an invalidate caused by the state puts above does not count for the
        // picture put below.
        log.clear();
        Assign(test.property, bitmap.Get());
        const bool repainted = std::find(log.begin(), log.end(), "invalidate") != log.end();
        EXPECT_EQ(repainted, test.repaints) << test.property << " down=" << test.down << " enabled=" << test.enabled;
        // Picture goes first: with a bitmap still in it, the empty PictureDisabled would be
        // derived again at once. PictureDisabled gets an empty picture and not null, because only
        // the empty one lets the next case's bitmap derive.
        Assign("Picture", nullptr);
        Assign("PictureDown", nullptr);
        Assign("PictureDisabled", empty.Get());
    }
}

TEST_F(PictureTest, ZoomedBitmapIsStretchedIntoItsBoxAndUnzoomedIsDrawnAtNaturalSize) {
    Assign("Picture", MakeBitmapPicture(pixels3x2).Get());
    struct Case {
        float zoom;
        RECT box;  // rPic: left, top, width, height
        std::vector<std::vector<COLORREF>> drawn;
    } cases[] = {
        {2.0f, {4, 5, 6, 4}, {{A, A, B, B, C, C}, {A, A, B, B, C, C}, {D, D, E, E, F, F}, {D, D, E, E, F, F}}},
        {1.0f, {4, 5, 3, 2}, {{A, B, C}, {D, E, F}}},
    };
    for (const Case& test : cases) {
        Put("ZoomFactor", vx::Variant(test.zoom));
        // Set after the zoom, so that nothing the put does to the layout can replace the box. At
        // zoom 2 the 3 x 2 bitmap fills 6 x 4, each source pixel a 2 x 2 block.
        button->rPic = test.box;
        auto c = Paint();
        for (int y = 0; y < test.box.bottom; ++y)
            for (int x = 0; x < test.box.right; ++x)
                EXPECT_EQ(c->At(test.box.left + x, test.box.top + y), test.drawn[y][x])
                    << "zoom " << test.zoom << " at " << x << ", " << y;
        // right holds a width here, so this is the first pixel beyond the box: 4 + 6 = 10 at zoom
        // 2, 4 + 3 = 7 at zoom 1.
        EXPECT_EQ(c->At(test.box.left + test.box.right, test.box.top), kBack) << test.zoom;
        EXPECT_EQ(c->At(test.box.left - 1, test.box.top), kBack) << test.zoom;
    }
}

}  // namespace
}  // namespace vxtest
