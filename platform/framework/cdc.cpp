/*
 * Wraps GDI handles in objects that forward each call to the global function of the same purpose.
 * Creation methods of the drawing objects hand the new handle to Own, and the destructor deletes
 * it unless the wrapper is temporary. Selecting an object returns the previous one as a temporary
 * wrapper, kept in a static map by handle and type until DeleteTempMap. Device contexts have a map
 * of their own and a flag that tells created ones from attached ones. The size conversions combine
 * the device resolution with the mapping of the context.
 */
#include "framework/cdc.h"

#include "gdi/bitmap.h"
#include "gdi/blit.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/fonts.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"
#include "gdi/palette.h"
#include "gdi/text_out.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

// Temporary wrappers made by FromHandle, by handle and wrapper type; they never own what they wrap.
struct CGdiTemporaries {
    // Repeated calls for one handle and type return the same pointer until the map is cleared. A
    // null handle returns before the lookup, so it gets no entry.
    template <class T>
    static T* Wrap(HGDIOBJ object)
    {
        if (!object) {
            return nullptr;
        }
        // The type is part of the key because one handle can be wrapped twice, as a CGdiObject by
        // SelectStockObject and as a CBrush by SelectObject. Without it the cast below could yield
        // the wrong class.
        auto& slot = Map()[{object, std::type_index(typeid(T))}];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->m_hObject = object;
            // Keeps the destructor from deleting a handle that belongs to someone else when the
            // map is cleared.
            slot->m_temporary = true;
        }
        return static_cast<T*>(slot.get());
    }
    using Key = std::pair<HGDIOBJ, std::type_index>;
    // Needed because the standard library has no hash for std::pair.
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<HGDIOBJ>()(k.first) ^ (k.second.hash_code() << 1);
        }
    };
    static std::unordered_map<Key, std::unique_ptr<CGdiObject>, KeyHash>& Map()
    {
        static std::unordered_map<Key, std::unique_ptr<CGdiObject>, KeyHash> map;
        return map;
    }
};

CGdiObject::~CGdiObject()
{
    if (!m_temporary) {
        DeleteObject();
    }
}

// Refuses to replace a held handle, which would otherwise be lost without being deleted. On
// success the wrapper owns the handle and deletes it in its destructor.
BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (m_hObject || !object) {
        return FALSE;
    }
    m_hObject = object;
    return TRUE;
}

// The caller takes over the handle and must delete it, as the destructor finds nothing left.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject) {
        return FALSE;
    }
    // The handle is kept when GDI refuses, for example because the object is still selected, so
    // the call can be repeated after it is deselected.
    if (!::DeleteObject(m_hObject)) {
        return FALSE;
    }
    m_hObject = nullptr;
    return TRUE;
}

int CGdiObject::GetObject(int size, void* buffer) const { return ::GetObjectA(m_hObject, size, buffer); }

BOOL CGdiObject::Own(HGDIOBJ object)
{
    // The old handle must go first because Attach refuses while one is held. A failed creation,
    // which passes null, therefore still drops the old object.
    DeleteObject();
    return Attach(object);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return CGdiTemporaries::Wrap<CGdiObject>(object); }

// Destroys the temporary wrappers of all object kinds, so pointers from FromHandle or SelectObject
// must not be used afterwards. The handles themselves live on.
void CGdiObject::DeleteTempMap() { CGdiTemporaries::Map().clear(); }

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits)
{
    return Own(::CreateBitmap(width, height, planes, bitsPixel, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // A null context returns before Own, so the bitmap already held is kept.
    return dc ? Own(::CreateCompatibleBitmap(dc->m_hDC, width, height)) : FALSE;
}

int CBitmap::GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return CGdiTemporaries::Wrap<CBitmap>(bitmap); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Own(::CreateSolidBrush(color)); }

CBrush* CBrush::FromHandle(HBRUSH brush) { return CGdiTemporaries::Wrap<CBrush>(brush); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Own(::CreatePen(style, width, color)); }

CPen* CPen::FromHandle(HPEN pen) { return CGdiTemporaries::Wrap<CPen>(pen); }

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette) { return Own(::CreatePalette(logPalette)); }

CPalette* CPalette::FromHandle(HPALETTE palette) { return CGdiTemporaries::Wrap<CPalette>(palette); }

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont) { return Own(::CreateFontIndirectA(logFont)); }

CFont* CFont::FromHandle(HFONT font) { return CGdiTemporaries::Wrap<CFont>(font); }

namespace {

// The handle alone is enough as a key, since this map holds a single wrapper type.
std::unordered_map<HDC, std::unique_ptr<CDC>>& TemporaryDcs()
{
    static std::unordered_map<HDC, std::unique_ptr<CDC>> map;
    return map;
}

// Lets the selecting and filling methods accept a null wrapper, which reaches GDI as a null
// handle.
HGDIOBJ HandleOf(const CGdiObject* object) { return object ? object->m_hObject : nullptr; }

} // namespace

CDC::~CDC()
{
    // Only a context made by CreateCompatibleDC sets this flag; attached ones are left to their
    // owner.
    if (m_owned) {
        DeleteDC();
    }
}

BOOL CDC::Attach(HDC dc)
{
    if (m_hDC || !dc) {
        return FALSE;
    }
    m_hDC = dc;
    m_owned = false;
    return TRUE;
}

// Also clears the ownership flag, so the caller becomes responsible for a context this wrapper
// created.
HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    m_owned = false;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_hDC) {
        return FALSE;
    }
    // A null dc makes a memory context compatible with the screen.
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_owned = m_hDC != nullptr;
    return m_hDC ? TRUE : FALSE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC) {
        return FALSE;
    }
    // Detach empties the wrapper before the deletion, so the handle is dropped even if GDI fails.
    // The ownership flag is not consulted: an explicit call deletes an attached context too.
    const BOOL ok = ::DeleteDC(Detach());
    return ok;
}

CDC* CDC::FromHandle(HDC dc)
{
    if (!dc) {
        return nullptr;
    }
    auto& slot = TemporaryDcs()[dc];
    if (!slot) {
        slot = std::make_unique<CDC>();
        // Attach leaves the context unowned, so clearing the map does not delete it.
        slot->Attach(dc);
    }
    return slot.get();
}

void CDC::DeleteTempMap() { TemporaryDcs().clear(); }

// The returned wrapper stands for the bitmap selected before. Select it back before deleting the
// new bitmap, because GDI does not delete a bitmap that is still selected.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, HandleOf(bitmap))));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, HandleOf(brush))));
}

CPen* CDC::SelectObject(CPen* pen) { return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, HandleOf(pen)))); }

CFont* CDC::SelectObject(CFont* font)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, HandleOf(font))));
}

// Passes raw handles through and makes no temporary wrapper.
HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

CGdiObject* CDC::SelectStockObject(int index)
{
    // The previous object comes back as a plain CGdiObject because its kind depends on the index.
    // To restore it, pass its handle to the HGDIOBJ overload.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground)
{
    // Palettes need their own call because GDI's SelectObject does not accept them.
    return CPalette::FromHandle(
        ::SelectPalette(m_hDC, static_cast<HPALETTE>(HandleOf(palette)), forceBackground));
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int savedDc) { return ::RestoreDC(m_hDC, savedDc); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
int CDC::SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

POINT CDC::SetViewportOrg(int x, int y)
{
    // Starts at zero so that a failed call returns (0, 0) and not garbage.
    POINT previous{};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

POINT CDC::OffsetViewportOrg(int dx, int dy)
{
    POINT previous{};
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &previous);
    return previous;
}

POINT CDC::GetViewportOrg() const
{
    POINT origin{};
    ::GetViewportOrgEx(m_hDC, &origin);
    return origin;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, static_cast<HBRUSH>(HandleOf(brush))); }
void CDC::FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(HandleOf(brush))); }
void CDC::InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
void CDC::DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop)
{
    // A null source is passed on for raster operations that use no source, such as a plain fill.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sx, sy, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sx, sy, sourceWidth,
                        sourceHeight, rop);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, std::string_view text, const INT* dx)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text.data(), static_cast<UINT>(text.size()), dx);
}

BOOL CDC::TextOut(int x, int y, std::string_view text)
{
    return ::TextOutA(m_hDC, x, y, text.data(), static_cast<int>(text.size()));
}

int CDC::DrawText(std::string_view text, LPRECT rect, UINT format)
{
    return ::DrawTextA(m_hDC, text.data(), static_cast<int>(text.size()), rect, format);
}

SIZE CDC::GetTextExtent(std::string_view text) const
{
    // Stays zero if the measurement fails.
    SIZE size{};
    ::GetTextExtentPoint32A(m_hDC, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

BOOL CDC::GetTextMetrics(TEXTMETRICA* metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }

namespace {

// An inch is 25.4 mm, which is 2540 units of 0.01 mm.
constexpr int kHimetricPerInch = 2540;

} // namespace

void CDC::HIMETRICtoDP(SIZE* size) const
{
    if (!size) {
        return;
    }
    // At 96 pixels per inch, 2540 becomes 96 and 1000 becomes 38 (37.8 rounded). MulDiv multiplies
    // in a wider type, so the product does not overflow before the division.
    size->cx = MulDiv(size->cx, GetDeviceCaps(LOGPIXELSX), kHimetricPerInch);
    size->cy = MulDiv(size->cy, GetDeviceCaps(LOGPIXELSY), kHimetricPerInch);
}

void CDC::DPtoHIMETRIC(SIZE* size) const
{
    if (!size) {
        return;
    }
    // At 96 pixels per inch one pixel is 26.46 units and becomes 26, which HIMETRICtoDP turns back
    // into 1.
    size->cx = MulDiv(size->cx, kHimetricPerInch, GetDeviceCaps(LOGPIXELSX));
    size->cy = MulDiv(size->cy, kHimetricPerInch, GetDeviceCaps(LOGPIXELSY));
}

// Sizes map as the distance between two mapped points.
void CDC::LPtoDP(SIZE* size) const
{
    if (!size) {
        return;
    }
    // Subtracting the mapped origin cancels any offset. With a 1:1 mapping and a viewport origin
    // of (10, 20), a 5 by 5 size maps to (10, 20) and (15, 25), which gives 5 by 5 again. An axis
    // that runs the other way gives a negative extent.
    POINT p[2] = {{0, 0}, {size->cx, size->cy}};
    ::LPtoDP(m_hDC, p, 2);
    *size = {p[1].x - p[0].x, p[1].y - p[0].y};
}

void CDC::DPtoLP(SIZE* size) const
{
    if (!size) {
        return;
    }
    POINT p[2] = {{0, 0}, {size->cx, size->cy}};
    ::DPtoLP(m_hDC, p, 2);
    *size = {p[1].x - p[0].x, p[1].y - p[0].y};
}

void CDC::HIMETRICtoLP(SIZE* size) const
{
    // Goes through device pixels, so the result carries the rounding of both steps. A null size is
    // ignored by each of them.
    HIMETRICtoDP(size);
    DPtoLP(size);
}

void CDC::LPtoHIMETRIC(SIZE* size) const
{
    // The mapping has to be undone first, because DPtoHIMETRIC expects device pixels.
    LPtoDP(size);
    DPtoHIMETRIC(size);
}
