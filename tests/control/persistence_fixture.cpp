/*
 * Gives the persistence tests a button that lives on a client site, ways to load it from stream
 * bytes or property-bag text, and two views of the outcome: its state as "name=value" rows and its
 * painted pixels. Both views are plain values, so a test can compare buttons with ordinary
 * equality. SaveAndLoad carries the fixture's own button into another through the chosen medium,
 * while LoadText starts from written text. A button gets its site before any load and gives it up
 * before it is destroyed.
 */
#include "persistence_fixture.h"

#include <cstdio>

#include "ole/object.h"
#include "support/persist_media.h"

namespace vxtest {

// control_ must be declared before unknown_ in the class: members are initialised in declaration
// order, and the second initialiser calls through the first. Nothing here deletes control_; its
// life hangs on the reference in unknown_.
LoadedButton::LoadedButton(IOleClientSite* site)
    : control_(new CVXCmdCtrl), unknown_(ComPtr<IUnknown>::Adopt(control_->GetControllingUnknown())) {
    unknown_.As<IOleObject>()->SetClientSite(site);
}

// Runs while unknown_ is still held, so the control can let go of its site before its own last
// reference here goes.
LoadedButton::~LoadedButton() { unknown_.As<IOleObject>()->SetClientSite(nullptr); }

HRESULT LoadedButton::LoadStream(std::span<const BYTE> bytes) { return vx::testing::LoadStream(Unknown(), bytes); }

// `hr` receives the load's result, while the returned list holds the problems recorded by the bag.
std::vector<std::string> LoadedButton::LoadBag(std::string_view text, HRESULT* hr) {
    return vx::testing::LoadBag(Unknown(), text, hr)->Problems();
}

namespace {

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// Reduces a picture to its type, format, length and hash, so a mismatch prints one short row
// instead of the picture's bytes.
std::string PictureRow(const CPictureHolder& holder) {
    const vx::PictureFile file = vx::PictureFileBytes(holder.m_pPict);
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a over the file's bytes
    for (BYTE b : file.bytes) hash = (hash ^ b) * 1099511628211u;
    return "kind=" + std::to_string(holder.GetType()) + " " + file.format + " " + std::to_string(file.bytes.size()) +
           " bytes #" + std::to_string(hash);
}

// The size is printed as the raw currency integer, scaled by 10,000: 8.25 points appear as 82500.
// A font that cannot be described gives "none".
std::string FontRow(CFontHolder& font) {
    FONTDESC description{};
    std::u16string name;
    if (!font.Describe(description, name)) return "none";
    return NarrowAnsi(name) + " " + std::to_string(description.cySize.int64) + " w" + std::to_string(description.sWeight) +
           " cs" + std::to_string(description.sCharset) + " i" + std::to_string(description.fItalic) + " u" +
           std::to_string(description.fUnderline) + " s" + std::to_string(description.fStrikethrough);
}

}  // namespace

// A property without a row here can be lost in a round trip without any comparison of rows
// noticing, so a new persisted property needs its own row.
std::vector<std::string> PersistedRows(CVXCmdCtrl& c) {
    // The result of GetExtent is not checked; zeroing the extent first keeps the rows defined if
    // the call leaves it untouched.
    SIZEL extent{};
    ComPtr<IUnknown>(c.GetControllingUnknown()).As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
    auto n = [](auto value) { return std::to_string(value); };
    return {
        "_ExtentX=" + n(extent.cx), "_ExtentY=" + n(extent.cy), "Caption=" + c.InternalGetText(),
        "ForeColor=" + Hex(c.GetForeColor()), "BackColor=" + Hex(c.GetBackColor()),
        "Font=" + FontRow(c.InternalGetFont()), "BorderStyle=" + n(c.nBorderStyle), "LightColor=" + Hex(c.clrLight),
        "ShadeColor=" + Hex(c.clrShade), "BorderColor=" + Hex(c.clrBorder), "DisabledColor=" + Hex(c.clrDisabled),
        "ChiselColor=" + Hex(c.clrChisel), "Toggle=" + n(c.bToggle), "SizePicture=" + n(c.bSizePicture),
        "MouseFocus=" + n(c.bMouseFocus), "OwnPicDisabled=" + n(c.bOwnPicDisabled), "Enabled=" + n(c.bEnabled),
        "BevelWidth=" + n(c.nBevelWidth), "ButtonState=" + n(c.nButtonState),
        "CaptionPosition=" + n(c.nCaptionPosition), "DataMethod=" + n(c.nDataMethod),
        "MultiLine=" + n(c.nMultiLine), "ChiselText=" + n(c.nChiselText), "Style=" + n(c.nStyle),
        "Appearance=" + n(c.nAppearance), "ZoomFactor=" + n(c.fZoomFactor), "rPic.left=" + n(c.rPic.left),
        "rPic.top=" + n(c.rPic.top), "rPic.right=" + n(c.rPic.right), "rPic.bottom=" + n(c.rPic.bottom),
        "rText.left=" + n(c.rText.left), "rText.top=" + n(c.rText.top), "rText.right=" + n(c.rText.right),
        "rText.bottom=" + n(c.rText.bottom), "ToolTip=" + c.strToolTip, "MousePointer=" + n(c.nMousePointer),
        "MouseIcon=" + PictureRow(c.picMouseIcon), "Picture=" + PictureRow(c.picPicture),
        "PictureDisabled=" + PictureRow(c.picDisabled), "PictureDown=" + PictureRow(c.picDown),
    };
}

// Calls OnDraw directly, with the whole canvas as both the bounds and the area to repaint. The
// size comes from the caller, not from the control's extent.
std::unique_ptr<Canvas> PaintButton(CVXCmdCtrl& control, int width, int height) {
    auto canvas = std::make_unique<Canvas>(width, height);
    const RECT bounds{0, 0, width, height};
    control.OnDraw(canvas->Dc(), bounds, bounds);
    return canvas;
}

// Row by row from the top, so pixel (x, y) stands at y * width + x: (5, 2) on a canvas 100 wide is
// element 205. The size is not recorded, so compare only canvases of equal dimensions.
std::vector<COLORREF> PixelsOf(const Canvas& canvas) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.At(x, y));
    return pixels;
}

// A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
// failure itself. A stream is judged by its HRESULT, a bag by an empty problem list.
void PersistenceTest::SaveAndLoad(Medium medium, LoadedButton& into) {
    if (medium == Medium::stream) {
        ASSERT_EQ(into.LoadStream(vx::testing::SaveStream(Unknown())), S_OK);
    } else {
        EXPECT_EQ(into.LoadBag(vx::testing::SaveBag(Unknown())), std::vector<std::string>{});
    }
}

// The reported problems replace whatever `problems` held; with a null pointer they are dropped, so
// pass a vector when the text is expected to be refused in part.
std::unique_ptr<LoadedButton> PersistenceTest::LoadText(std::string_view text, std::vector<std::string>* problems) {
    auto loaded = std::make_unique<LoadedButton>(site.Get());
    std::vector<std::string> reported = loaded->LoadBag(text);
    if (problems) *problems = std::move(reported);
    return loaded;
}

}  // namespace vxtest
