/*
 * Implements the operations that take any kind of GDI handle. Each looks the handle up in the
 * object table, then switches on the object's kind before casting it to its concrete type.
 * Selecting stores a counted reference in the DC's attributes, and that count is what makes
 * DeleteObject refuse an object in use. Stock objects are made on first request, flagged, and kept
 * under one handle each.
 */
#include "gdi/objects.h"

#include "gdi/device_context.h"
#include "gdi/metafile_recorder.h"
#include "gdi/palette.h"
#include "gdi/stock_objects.h"

#include <array>
#include <cstring>
#include <mutex>

namespace vx {

// The flag is set before the object enters the table, so no lookup can find it unflagged and
// delete it.
void* AddStockObject(std::shared_ptr<GdiObject> object)
{
    object->stock = true;
    return AddGdiObject(std::move(object));
}

HBITMAP DefaultBitmap()
{
    // Created once, on the first call; being stock, this 1 x 1 bitmap survives DeleteObject.
    static const HBITMAP bitmap = static_cast<HBITMAP>(
        AddStockObject(std::make_shared<BitmapObject>(std::make_shared<Surface>(1, 1), 1, 1)));
    return bitmap;
}

namespace {

std::shared_ptr<GdiObject> MakeStock(int index)
{
    // Every colour passed to these helpers has equal channels, so the red-in-low-byte order of
    // COLORREF makes no difference here.
    const auto brush = [](COLORREF c) { return std::make_shared<BrushObject>(LOGBRUSH{BS_SOLID, c, 0}); };
    const auto pen = [](UINT style, COLORREF c) { return std::make_shared<PenObject>(LOGPEN{style, {1, 0}, c}); };
    switch (index) {
    case WHITE_BRUSH: return brush(0xFFFFFF);
    case LTGRAY_BRUSH: return brush(0xC0C0C0);
    case GRAY_BRUSH: return brush(0x808080);
    case DKGRAY_BRUSH: return brush(0x404040);
    case BLACK_BRUSH: return brush(0x000000);
    case NULL_BRUSH: return std::make_shared<BrushObject>(LOGBRUSH{BS_NULL, 0, 0});
    case WHITE_PEN: return pen(PS_SOLID, 0xFFFFFF);
    case BLACK_PEN: return pen(PS_SOLID, 0x000000);
    case NULL_PEN: return pen(PS_NULL, 0);
    case DEFAULT_PALETTE: return std::make_shared<PaletteObject>(DefaultPaletteEntries());
    default: return MakeStockFont(index);
    }
}

} // namespace

HGDIOBJ StockObject(int index)
{
    constexpr int kCount = DEFAULT_GUI_FONT + 1;
    static std::mutex lock;
    static std::array<HGDIOBJ, kCount> handles{};
    if (index < 0 || index >= kCount) {
        return nullptr;
    }
    // Held across both the check and the creation, so two threads asking for the same index get
    // one handle. The object table's own lock is taken inside this one.
    std::lock_guard guard(lock);
    if (!handles[index]) {
        // An index that yields no object leaves its entry null, so the call returns null and a
        // later call tries again.
        if (auto object = MakeStock(index)) {
            handles[index] = AddStockObject(std::move(object));
        }
    }
    return handles[index];
}

} // namespace vx

HGDIOBJ GetStockObject(int index)
{
    return vx::StockObject(index);
}

namespace {

template <class T>
HGDIOBJ Swap(vx::Selected<T>& slot, HGDIOBJ handle, std::shared_ptr<T> object)
{
    HGDIOBJ previous = slot.Handle();
    // The new object is counted before the old one is released. Reselecting the same object
    // therefore takes its count from 1 up to 3 and back to 1, never through 0.
    slot = vx::Selected<T>(handle, std::move(object));
    return previous;
}

} // namespace

// Returns the handle that was selected before, so that a caller can put it back later. Null means
// that the DC or object was not found, or that the kind cannot be selected here; palettes go
// through SelectPalette.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    const auto target = vx::FindDc(dc);
    const auto found = vx::FindGdiObject(object);
    if (!target || !found) {
        return nullptr;
    }
    vx::DcAttributes& attr = target->attr;
    switch (found->Kind()) {
    case vx::GdiKind::Bitmap:
        // Only a memory DC draws into a bitmap chosen by the caller.
        if (target->kind != vx::DcKind::Memory) {
            return nullptr;
        }
        return Swap(attr.bitmap, object, std::static_pointer_cast<vx::BitmapObject>(found));
    case vx::GdiKind::Brush:
        // On a metafile DC the selection is recorded as well as stored, so GetCurrentObject still
        // reports the new handle.
        if (target->recorder) {
            target->recorder->SelectBrush(static_cast<const vx::BrushObject&>(*found).logBrush);
        }
        return Swap(attr.brush, object, std::static_pointer_cast<vx::BrushObject>(found));
    case vx::GdiKind::Pen:
        if (target->recorder) {
            target->recorder->SelectPen(static_cast<const vx::PenObject&>(*found).logPen);
        }
        return Swap(attr.pen, object, std::static_pointer_cast<vx::PenObject>(found));
    case vx::GdiKind::Font:
        return Swap(attr.font, object, found);
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    const auto found = vx::FindGdiObject(object);
    if (!found) {
        return FALSE;
    }
    switch (found->Kind()) {
    case vx::GdiKind::Dc:
    case vx::GdiKind::Metafile:
    case vx::GdiKind::Icon:
        return FALSE;  // DeleteDC, DeleteMetaFile and DestroyIcon release these
    default:
        break;
    }
    // Tested before the selection count, so deleting a stock object succeeds even while a DC holds
    // it.
    if (found->stock) {
        return TRUE;
    }
    if (found->selections > 0) {
        return FALSE;
    }
    // The lookup and the removal lock the table separately, so this is FALSE if another thread
    // removed the entry in between.
    return vx::RemoveGdiObject(object) ? TRUE : FALSE;
}

namespace {

// A null buffer asks for the full size, whatever size says. Otherwise the copy is cut to the
// smaller of the two: a palette's 2-byte count gives 2 for size 10, 1 for size 1, and 0 for zero
// or a negative size.
template <class T>
int CopyOut(const T& value, int size, void* buffer)
{
    if (!buffer) {
        return static_cast<int>(sizeof(T));
    }
    const int n = std::min(size, static_cast<int>(sizeof(T)));
    if (n <= 0) {
        return 0;
    }
    std::memcpy(buffer, &value, static_cast<std::size_t>(n));
    return n;
}

} // namespace

int GetObjectA(HGDIOBJ object, int size, void* buffer)
{
    const auto found = vx::FindGdiObject(object);
    if (!found) {
        return 0;
    }
    switch (found->Kind()) {
    case vx::GdiKind::Bitmap: {
        const auto& bitmap = static_cast<const vx::BitmapObject&>(*found);
        return CopyOut(vx::DescribeBitmap(bitmap), size, buffer);
    }
    case vx::GdiKind::Brush:
        return CopyOut(static_cast<const vx::BrushObject&>(*found).logBrush, size, buffer);
    case vx::GdiKind::Pen:
        return CopyOut(static_cast<const vx::PenObject&>(*found).logPen, size, buffer);
    case vx::GdiKind::Palette:
        return CopyOut(static_cast<WORD>(static_cast<const vx::PaletteObject&>(*found).entries.size()), size, buffer);
    case vx::GdiKind::Font:
        return vx::DescribeFont(*found, size, buffer);
    default:
        return 0;
    }
}

DWORD GetObjectType(HGDIOBJ object)
{
    const auto found = vx::FindGdiObject(object);
    if (!found) {
        return 0;
    }
    switch (found->Kind()) {
    case vx::GdiKind::Bitmap: return OBJ_BITMAP;
    case vx::GdiKind::Brush: return OBJ_BRUSH;
    case vx::GdiKind::Pen: return OBJ_PEN;
    case vx::GdiKind::Font: return OBJ_FONT;
    case vx::GdiKind::Palette: return OBJ_PAL;
    case vx::GdiKind::Metafile: return OBJ_METAFILE;
    // An icon has no OBJ_ value here, so it gives the same 0 as an unknown handle.
    case vx::GdiKind::Icon: return 0;
    case vx::GdiKind::Dc:
        switch (static_cast<const vx::DcObject&>(*found).kind) {
        case vx::DcKind::Memory: return OBJ_MEMDC;
        case vx::DcKind::Metafile: return OBJ_METADC;
        default: return OBJ_DC;
        }
    }
    return 0;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return nullptr;
    }
    switch (type) {
    case OBJ_BITMAP: return target->attr.bitmap.Handle();
    case OBJ_BRUSH: return target->attr.brush.Handle();
    case OBJ_PEN: return target->attr.pen.Handle();
    case OBJ_FONT: return target->attr.font.Handle();
    case OBJ_PAL: return target->attr.palette.Handle();
    default: return nullptr;
    }
}
