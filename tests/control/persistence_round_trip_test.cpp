// A saved button loads back as the same button: every persisted row, the stored layout boxes
// and the derived disabled picture, painting pixel for pixel what the saved one paints before
// anything lays it out again.
#include "persistence_fixture.h"
#include "com/invoke.h"
#include "support/persist_media.h"

namespace vxtest {
namespace {

// Fills the fixture's button with values, saves it to a stream or a text bag, loads the set into a
// second button on the same site and compares the two by rows, by pixels and by saved bytes. SetUp
// assigns the properties first and writes the layout boxes last, because a later assignment could
// lay the button out and overwrite them. The four colours are COLORREF values, 0x00BBGGRR, so P is
// red, Q green, R blue and S cyan.
constexpr COLORREF P = 0x000000FF, Q = 0x0000FF00, R = 0x00FF0000, S = 0x00FFFF00;

class PersistenceRoundTrip : public PersistenceTest {
protected:
    void SetUp() override {
        CreatePlainButton(90, 48, true);
        const std::pair<const char*, vx::Variant> values[] = {
            {"Caption", vx::Variant("&Save")},
            {"ForeColor", vx::Variant(std::int32_t{0x00000080})},
            {"BackColor", vx::Variant(std::int32_t{0x00C0C0C0})},
            {"FontName", vx::Variant("Arial")},
            {"FontSize", vx::Variant(11.25f)},
            {"FontBold", vx::Variant(true)},
            {"BorderStyle", vx::Variant(std::int16_t{2})},
            {"LightColor", vx::Variant(std::int32_t{0x00E0FFFF})},
            {"ShadeColor", vx::Variant(std::int32_t{0x00404000})},
            {"BorderColor", vx::Variant(std::int32_t{0x00000040})},
            {"DisabledColor", vx::Variant(std::int32_t{0x00808000})},
            {"ChiselColor", vx::Variant(std::int32_t{0x00FFE0E0})},
            {"Toggle", vx::Variant(true)},
            {"MouseFocus", vx::Variant(false)},
            {"BevelWidth", vx::Variant(std::int16_t{3})},
            {"CaptionPosition", vx::Variant(std::int16_t{1})},
            {"DataMethod", vx::Variant(std::int16_t{7})},
            {"MultiLine", vx::Variant(std::int16_t{1})},
            {"ChiselText", vx::Variant(std::int16_t{2})},
            {"Appearance", vx::Variant(std::int16_t{0})},
            {"ZoomFactor", vx::Variant(2.0f)},
            {"ToolTip", vx::Variant("Saves \"it\"\tnow")},
            {"MousePointer", vx::Variant(std::int16_t{99})},
        };
        // A refused value ends SetUp here, and the test body is then not run on a half-filled
        // button.
        for (const auto& [name, value] : values) ASSERT_EQ(Put(name, value).hr, S_OK) << name;
        Assign("MouseIcon", MakeIconPicture().Get());
        // The three pictures differ in kind or size, so a load that swapped two of them would show
        // in the rows.
        Assign("Picture", MakeBitmapPicture({{P, Q, R, S}, {S, R, Q, P}, {P, P, S, S}}).Get());
        Assign("PictureDown", MakeBitmapPicture({{Q, Q}, {R, R}}).Get());
        // PictureDisabled was not assigned, so the button must have derived it from Picture;
        // without that the set would not cover a derived picture.
        ASSERT_TRUE(button->bOwnPicDisabled);
        // Boxes no layout of this button gives, so a load that lays out again paints otherwise.
        button->rPic = {5, 3, 8, 6};
        button->rText = {20, 30, 70, 44};
    }
    // The assertion returns from this helper only, so SetUp goes on after a failed assignment.
    void Assign(const char* property, IPictureDisp* picture) {
        ASSERT_EQ(Put(property, vx::Variant(static_cast<IDispatch*>(picture))).hr, S_OK) << property;
    }
};

TEST_F(PersistenceRoundTrip, EveryRowComesBackInEitherMedium) {
    for (Medium medium : kBothMedia) {
        SCOPED_TRACE(NameOf(medium));
        LoadedButton loaded(site.Get());
        SaveAndLoad(medium, loaded);
        EXPECT_EQ(PersistedRows(*loaded), PersistedRows(*button));
        EXPECT_EQ(loaded->bEnableRequested, TRUE);
        EXPECT_EQ(loaded->bEnableAllowed, TRUE);
        // Loading is not an edit: a button fresh from its set must not ask to be saved.
        EXPECT_FALSE(loaded->IsModified());
    }
}

TEST_F(PersistenceRoundTrip, LoadedButtonPaintsLikeTheSavedOneBeforeAnyLayoutInEveryFace) {
    struct Face {
        const char* name;
        const char* property;
        vx::Variant value;
    };
    const Face faces[] = {
        {"up", nullptr, vx::Variant()},
        {"down", "ButtonState", vx::Variant(std::int16_t{0})},
        {"disabled", "Enabled", vx::Variant(false)},
    };
    // The faces add up, since nothing is set back: "disabled" is a button that is still pressed
    // from the step before.
    for (const Face& face : faces) {
        if (face.property) {
            ASSERT_EQ(Put(face.property, face.value).hr, S_OK);
        }
        // The assignment above may have laid the button out, so the odd boxes are put back before
        // it is painted and saved.
        button->rPic = {5, 3, 8, 6};
        button->rText = {20, 30, 70, 44};
        const std::vector<COLORREF> saved = PixelsOf(*Paint());
        for (Medium medium : kBothMedia) {
            SCOPED_TRACE(std::string(face.name) + ", " + NameOf(medium));
            LoadedButton loaded(site.Get());
            SaveAndLoad(medium, loaded);
            EXPECT_EQ(PixelsOf(*PaintButton(*loaded, width_, height_)), saved);
        }
    }
}

TEST_F(PersistenceRoundTrip, LoadedDerivedPictureIsStillTheControlsToReplace) {
    LoadedButton loaded(site.Get());
    SaveAndLoad(Medium::bag, loaded);
    ASSERT_TRUE(loaded->bOwnPicDisabled);
    ComPtr<IDispatch> control;
    loaded->ExternalQueryInterface(IID_IDispatch, control.PutVoid());
    // Assigns through the loaded button's own IDispatch, because Put addresses the fixture's
    // button.
    auto assign = [&](const char* property, IPictureDisp* picture) {
        DISPID id = DISPID_UNKNOWN;
        ASSERT_EQ(vx::GetIDOfName(control.Get(), std::string_view(property), &id), S_OK);
        ASSERT_EQ(vx::PutProperty(control.Get(), id, *vx::Variant(static_cast<IDispatch*>(picture)).Get(), nullptr), S_OK);
    };
    constexpr COLORREF back = 0x00C0C0C0;
    assign("Picture", MakeBitmapPicture({{P, Q}, {R, S}}).Get());
    EXPECT_TRUE(loaded->bOwnPicDisabled);
    ComPtr<IPictureDisp> derived;
    loaded->picDisabled.m_pPict->QueryInterface(IID_IPictureDisp, derived.PutVoid());
    // The derived picture replaces every second pixel, checkerboard fashion, with BackColor: P at
    // the top left and S at the bottom right turn into 0x00C0C0C0, while Q and R stay.
    EXPECT_EQ(PicturePixels(derived.Get()), (std::vector<std::vector<COLORREF>>{{back, Q}, {R, back}}));

    assign("PictureDisabled", MakeEmptyPicture().Get());
    assign("Picture", MakeEmptyPicture().Get());
    EXPECT_FALSE(loaded->bOwnPicDisabled);
    EXPECT_EQ(loaded->picDisabled.GetType(), PICTYPE_NONE);
}

TEST_F(PersistenceRoundTrip, SavingIsDeterministicAndALoadedSetSavesTheSameBytes) {
    const std::vector<BYTE> bytes = vx::testing::SaveStream(Unknown());
    const std::string text = vx::testing::SaveBag(Unknown());
    // Two saves of the same button must agree first; otherwise a difference in the loop below
    // could not be blamed on loading.
    EXPECT_EQ(vx::testing::SaveStream(Unknown()), bytes);
    EXPECT_EQ(vx::testing::SaveBag(Unknown()), text);
    for (Medium medium : kBothMedia) {
        SCOPED_TRACE(NameOf(medium));
        LoadedButton loaded(site.Get());
        SaveAndLoad(medium, loaded);
        // Each loaded button is saved in both media, so a value that one medium rounds, such as
        // the font size 11.25, would show in the other as well.
        EXPECT_EQ(vx::testing::SaveStream(loaded.Unknown()), bytes);
        EXPECT_EQ(vx::testing::SaveBag(loaded.Unknown()), text);
    }
}

}  // namespace
}  // namespace vxtest
