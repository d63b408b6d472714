/*
 * Gives the painting tests a surface whose pixels they can read directly, pictures built from
 * known pixels, and a button that can be created, painted and released repeatedly within one test.
 * Canvas pairs a memory DC with a DIB section: GDI draws through the DC and At reads the DIB's
 * memory. CreatePlainButton records the size that Paint later uses for canvas and bounds, so it
 * has to run first. Pixels in memory are 0x00RRGGBB while a COLORREF is 0x00BBGGRR, so red and
 * blue are swapped wherever the code crosses between them.
 */
#include "render_fixture.h"

#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/draw.h"
#include "gdi/icon.h"
#include "gdi/objects.h"
#include "ole/object.h"

namespace vxtest {

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    dc_.CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so row 0 comes first in memory and At can index
    // with y directly.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<const std::uint32_t*>(bits);
    // The bitmap that was selected before is kept, because ours can't be deleted while it is still
    // selected into the DC.
    previous_ = SelectObject(dc_.GetSafeHdc(), bitmap_);
    CBrush brush(fill);
    const RECT all{0, 0, width, height};
    dc_.FillRect(&all, &brush);
}

// dc_ is a member and is destroyed after this body, so it is still valid for putting the old
// bitmap back.
Canvas::~Canvas() {
    SelectObject(dc_.GetSafeHdc(), previous_);
    DeleteObject(bitmap_);
}

COLORREF Canvas::At(int x, int y) const {
    // At 32 bits per pixel rows need no padding, so a row is exactly width_ entries. There is no
    // range check: x and y must lie on the canvas.
    const std::uint32_t p = pixels_[y * width_ + x];
    // The pixel 0x00FF8000 has red 0xFF, green 0x80 and blue 0, which gives the COLORREF
    // 0x000080FF.
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

std::set<std::pair<int, int>> Canvas::PointsOf(COLORREF color) const {
    return PointsOf(color, RECT{0, 0, width_, height_});
}

// The right and bottom edges of the area are excluded, as usual for a RECT. The area is not
// clipped, so it must lie within the canvas.
std::set<std::pair<int, int>> Canvas::PointsOf(COLORREF color, const RECT& area) const {
    std::set<std::pair<int, int>> points;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (At(x, y) == color) points.emplace(x, y);
    return points;
}

namespace {

// Passing TRUE hands the GDI handle to the picture, which destroys it; callers must not delete it
// themselves.
ComPtr<IPictureDisp> Wrap(PICTDESC& desc) {
    desc.cbSizeofstruct = sizeof desc;
    ComPtr<IPictureDisp> picture;
    EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, picture.PutVoid()), S_OK);
    return picture;
}

}  // namespace

// Needs at least one row, and all rows as long as the first, since the pixels are packed one after
// another and cut up again by that width.
ComPtr<IPictureDisp> MakeBitmapPicture(const std::vector<std::vector<COLORREF>>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows.front().size());
    std::vector<std::uint32_t> bits;
    for (const auto& row : rows)
        for (COLORREF c : row) bits.push_back(GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16);
    PICTDESC desc{};
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = CreateBitmap(w, h, 1, 32, bits.data());
    return Wrap(desc);
}

ComPtr<IPictureDisp> MakeEmptyPicture() {
    PICTDESC desc{};
    desc.picType = PICTYPE_NONE;
    return Wrap(desc);
}

ComPtr<IPictureDisp> MakeIconPicture() {
    std::vector<std::uint32_t> color(32 * 32, 0x00FF0000);
    // One bit per pixel makes 4 bytes for each of the 32 rows.
    const std::vector<BYTE> opaque(4 * 32, 0);  // an AND mask of zeros keeps every colour pixel
    HBITMAP colorBitmap = CreateBitmap(32, 32, 1, 32, color.data());
    HBITMAP maskBitmap = CreateBitmap(32, 32, 1, 1, opaque.data());
    ICONINFO info{TRUE, 0, 0, maskBitmap, colorBitmap};
    PICTDESC desc{};
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so the originals are released here and only the icon
    // goes to the picture.
    DeleteObject(colorBitmap);
    DeleteObject(maskBitmap);
    return Wrap(desc);
}

// Only for bitmap pictures, because the handle is used as an HBITMAP without asking for the type.
// The picture keeps ownership, so the bitmap is deselected at the end but not deleted.
std::vector<std::vector<COLORREF>> PicturePixels(IPictureDisp* picture) {
    ComPtr<IPicture> object;
    picture->QueryInterface(IID_IPicture, object.PutVoid());
    OLE_HANDLE handle = 0;
    object->get_Handle(&handle);
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
    BITMAP size{};
    GetObjectA(bitmap, sizeof size, &size);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ previous = dc.SelectObject(bitmap);
    std::vector<std::vector<COLORREF>> rows(size.bmHeight);
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x) rows[y].push_back(dc.GetPixel(x, y));
    dc.SelectObject(previous);
    return rows;
}

// Anything but a non-null object yields PICTYPE_UNINITIALIZED, which tells it apart from an empty
// picture, whose type is PICTYPE_NONE.
SHORT KindOf(const vx::Variant& picture) {
    const VARIANT& v = *picture.Get();
    if (v.vt != VT_DISPATCH || !v.pdispVal) return PICTYPE_UNINITIALIZED;
    ComPtr<IPicture> object;
    v.pdispVal->QueryInterface(IID_IPicture, object.PutVoid());
    SHORT kind = PICTYPE_UNINITIALIZED;
    object->get_Type(&kind);
    return kind;
}

void RenderTest::CreatePlainButton(int width, int height, bool newLook) {
    width_ = width;
    height_ = height;
    CreateButton(width, height);
    // Set on the object itself and not through Put, so no property setter runs for it.
    button->bNewLook = newLook;
    Put("Caption", vx::Variant(""));
}

// The site is detached while the button is still referenced; the interface pointers and the
// fixture's own reference follow. Clearing the pointer keeps a stale button from being used before
// the next create.
void RenderTest::DestroyButton() {
    ComPtr<IOleObject> object;
    button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
    object->SetClientSite(nullptr);
    object.Reset();
    dispatch.Reset();
    button->ExternalRelease();
    button = nullptr;
}

void RenderTest::SetColor(const char* property, COLORREF color) {
    ASSERT_EQ(Put(property, vx::Variant(static_cast<std::int32_t>(color))).hr, S_OK) << property;
}

// Each call starts from a freshly filled canvas and does not erase the background, so whatever
// OnDraw leaves alone still reads kUnpainted.
std::unique_ptr<Canvas> RenderTest::Paint() {
    auto canvas = std::make_unique<Canvas>(width_, height_);
    const RECT bounds{0, 0, width_, height_};
    button->OnDraw(canvas->Dc(), bounds, bounds);
    return canvas;
}

}  // namespace vxtest
