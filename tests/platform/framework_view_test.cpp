// IViewObject::Draw: a container's device context reaches OnDraw, a metafile one OnDrawMetafile.
#include <gtest/gtest.h>

#include "framework/cdc.h"
#include "framework/olecontrol.h"
#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "ole/view.h"

namespace {

// A control that counts its drawing calls is asked to draw through IViewObject into two kinds of
// context. The first is a memory bitmap, where OnDraw fills the bounds it receives and the pixels
// can be read back. The second is a metafile, where the counter tells which routine ran.
class PaintingControl final : public COleControl {
public:
    const vx::DispatchTable& GetDispatchMap() const override {
        static const vx::DispatchTable table({});
        return table;
    }
    void GetClassID(CLSID* clsid) override { *clsid = GUID_NULL; }
    UINT GetUserTypeNameID() override { return 0; }
    DWORD GetMiscStatus() override { return 0; }

    void OnDraw(CDC* dc, const RECT& bounds, const RECT&) override {
        ++draws;
        HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
        FillRect(dc->GetSafeHdc(), &bounds, brush);
        DeleteObject(brush);
    }
    void OnDrawMetafile(CDC*, const RECT&) override { ++metafileDraws; }

    int draws = 0;
    int metafileDraws = 0;
};

TEST(ControlView, DrawPaintsIntoTheContainersContextWithinTheBounds) {
    auto* control = new PaintingControl;
    ComPtr<IUnknown> identity = ComPtr<IUnknown>::Adopt(control->GetControllingUnknown());
    ComPtr<IViewObject> view;
    ASSERT_EQ(identity->QueryInterface(uuidof<IViewObject>(), view.PutVoid()), S_OK);

    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
    // The earlier bitmap is kept because it has to be selected back before the test's own can be
    // deleted.
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT white{0, 0, 8, 8};
    FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECTL bounds{2, 2, 5, 5};
    ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(control->draws, 1);
    // The right and bottom edges are exclusive: bounds of 2 to 5 colour pixels 2, 3 and 4, and
    // pixel 5 keeps the white painted beforehand.
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 255, 255));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);

    HDC metafile = CreateMetaFileA(nullptr);
    ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, metafile, &bounds, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(control->metafileDraws, 1);
    // Closing ends the context and returns the metafile handle, which is then deleted.
    DeleteMetaFile(CloseMetaFile(metafile));
}

}  // namespace
