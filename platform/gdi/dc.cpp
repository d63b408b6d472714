/*
 * Creates device contexts and reads or changes their attributes. Each creator builds a DcObject,
 * fills in what its kind needs and passes it to Register, which adds the default selections and
 * puts it in the handle table; later calls look it up by handle and return a failure value when
 * nothing is found. On a DC with a recorder, the setters append a metafile record besides updating
 * the attribute. SaveDC and RestoreDC copy the whole attribute set to and from a stack kept in the
 * object.
 */
#include "gdi/dc.h"

#include "gdi/device_context.h"
#include "gdi/metafile_recorder.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"
#include "gdi/stock_objects.h"

#include <cstring>
#include <mutex>

namespace vx {

namespace {

constexpr int kDpi = 96;

// Resizing acts on this one Surface object, so display DCs that already hold the pointer see the
// new size. The lock is held only inside the three accessors below.
struct Screen {
    std::mutex lock;
    std::shared_ptr<Surface> surface = std::make_shared<Surface>(1024, 768);
};

Screen& TheScreen()
{
    // Built on first use; the language guarantees a single initialisation even when several
    // threads arrive together.
    static Screen screen;
    return screen;
}

// The selections every new DC starts with, looked up once: stock objects never leave the table.
void SelectDefaults(DcObject& dc)
{
    static const DcAttributes defaults = [] {
        DcAttributes a;
        a.brush = Selected<BrushObject>(StockObject(WHITE_BRUSH), FindGdi<BrushObject>(StockObject(WHITE_BRUSH)));
        a.pen = Selected<PenObject>(StockObject(BLACK_PEN), FindGdi<PenObject>(StockObject(BLACK_PEN)));
        a.palette =
            Selected<PaletteObject>(StockObject(DEFAULT_PALETTE), FindGdi<PaletteObject>(StockObject(DEFAULT_PALETTE)));
        if (HGDIOBJ font = StockObject(SYSTEM_FONT)) {
            a.font = Selected<GdiObject>(font, FindGdiObject(font));
        }
        return a;
    }();
    // Copied member by member because CreateCompatibleDC has already set attr.bitmap by now;
    // assigning the whole struct would clear that selection.
    dc.attr.brush = defaults.brush;
    dc.attr.pen = defaults.pen;
    dc.attr.palette = defaults.palette;
    dc.attr.font = defaults.font;
}

// The last step of each creator: the defaults go in before the handle exists, so no caller can
// reach a DC without them.
HDC Register(std::shared_ptr<DcObject> dc)
{
    SelectDefaults(*dc);
    return AddGdi<HDC>(std::move(dc));
}

} // namespace

bool SetScreenSize(int width, int height)
{
    Screen& screen = TheScreen();
    std::lock_guard guard(screen.lock);
    return screen.surface->Resize(width, height);
}

SIZE GetScreenSize()
{
    Screen& screen = TheScreen();
    std::lock_guard guard(screen.lock);
    return {screen.surface->Width(), screen.surface->Height()};
}

std::shared_ptr<Surface> ScreenSurface()
{
    Screen& screen = TheScreen();
    std::lock_guard guard(screen.lock);
    return screen.surface;
}

HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip)
{
    if (!surface) {
        return nullptr;
    }
    auto dc = std::make_shared<DcObject>(DcKind::Surface);
    dc->fixedSurface = std::move(surface);
    dc->origin = origin;
    dc->clip = clip;
    // DeviceClip ignores the rectangle unless this flag is set, and drawing could then reach the
    // whole surface.
    dc->hasClip = true;
    return Register(std::move(dc));
}

HDC CreateMetafileDc(std::string fileName)
{
    // No surface is set, so Target() gives null for this kind. The recorder's presence is what
    // makes the setters write records.
    auto dc = std::make_shared<DcObject>(DcKind::Metafile);
    dc->recorder = std::make_unique<MetafileRecorder>(std::move(fileName));
    return Register(std::move(dc));
}

} // namespace vx

HDC CreateCompatibleDC(HDC dc)
{
    // A null dc is accepted. Any other must resolve to a DC, but nothing is taken from it.
    if (dc && !vx::FindDc(dc)) {
        return nullptr;
    }
    static const vx::Selected<vx::BitmapObject> defaultBitmap(vx::DefaultBitmap(),
                                                              vx::FindGdi<vx::BitmapObject>(vx::DefaultBitmap()));
    auto memory = std::make_shared<vx::DcObject>(vx::DcKind::Memory);
    memory->attr.bitmap = defaultBitmap;
    return vx::Register(std::move(memory));
}

HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR /*output*/, const void* /*initData*/)
{
    // Either name may match, and the comparison is case-sensitive; a null name just does not
    // match.
    const auto isDisplay = [](LPCSTR name) { return name && (std::strcmp(name, "DISPLAY") == 0); };
    if (!isDisplay(driver) && !isDisplay(device)) {
        return nullptr;
    }
    auto display = std::make_shared<vx::DcObject>(vx::DcKind::Display);
    display->fixedSurface = vx::ScreenSurface();
    return vx::Register(std::move(display));
}

BOOL DeleteDC(HDC dc)
{
    return vx::FindDc(dc) && vx::RemoveGdiObject(dc) ? TRUE : FALSE;
}

int SaveDC(HDC dc)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return 0;
    }
    if (target->recorder) {
        target->recorder->AddWords(vx::wmf::META_SAVEDC, {});
    }
    // Selections are saved along with colours, modes and mapping; the surface, origin and clip are
    // not. The returned depth is also the level to pass to RestoreDC, so the first save gives 1.
    target->saved.push_back(target->attr);
    return static_cast<int>(target->saved.size());
}

BOOL RestoreDC(HDC dc, int savedDc)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return FALSE;
    }
    const int depth = static_cast<int>(target->saved.size());
    // With three saved states, -1 becomes 3 - 1 + 1 = 3, the latest, and -3 becomes 1. A savedDc
    // of 0 stays 0 and is refused below, as is a level beyond the depth.
    const int level = savedDc < 0 ? depth + savedDc + 1 : savedDc;
    if (level < 1 || level > depth) {
        return FALSE;
    }
    if (target->recorder) {
        // The record keeps savedDc as the caller gave it, relative or absolute, not the resolved
        // level.
        target->recorder->AddWords(vx::wmf::META_RESTOREDC, {savedDc});
    }
    // Level n sits at index n - 1. The resize drops that state and the later ones, so restoring
    // level 1 of 3 empties the stack, and a level can be restored again only after a new save.
    target->attr = target->saved[static_cast<std::size_t>(level - 1)];
    target->saved.resize(static_cast<std::size_t>(level - 1));
    return TRUE;
}

namespace {

// Sets one attribute, records it in a metafile DC, and returns the previous value (or `failed`).
template <class T, class Member>
T Exchange(HDC dc, Member member, T value, T failed, vx::wmf::Function function, std::initializer_list<int> words)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return failed;
    }
    // Callers check the value first, so a refused mode leaves no record; an unchanged value still
    // adds one.
    if (target->recorder) {
        target->recorder->AddWords(function, words);
    }
    T previous = target->attr.*member;
    target->attr.*member = value;
    return previous;
}

template <class T, class Member>
T Read(HDC dc, Member member, T failed)
{
    const auto target = vx::FindDc(dc);
    return target ? target->attr.*member : failed;
}

// Low and High split a colour into two 16-bit record words, low word first. The cast keeps the
// bits but makes the word signed: 0x00FF8000 gives -32768 and 255.
int Low(COLORREF c) { return static_cast<SHORT>(c & 0xFFFF); }
int High(COLORREF c) { return static_cast<SHORT>(c >> 16); }

} // namespace

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return Exchange(dc, &vx::DcAttributes::bkColor, color, CLR_INVALID, vx::wmf::META_SETBKCOLOR,
                    {Low(color), High(color)});
}

COLORREF GetBkColor(HDC dc) { return Read(dc, &vx::DcAttributes::bkColor, CLR_INVALID); }

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return Exchange(dc, &vx::DcAttributes::textColor, color, CLR_INVALID, vx::wmf::META_SETTEXTCOLOR,
                    {Low(color), High(color)});
}

COLORREF GetTextColor(HDC dc) { return Read(dc, &vx::DcAttributes::textColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return Exchange(dc, &vx::DcAttributes::bkMode, mode, 0, vx::wmf::META_SETBKMODE, {mode});
}

int GetBkMode(HDC dc) { return Read(dc, &vx::DcAttributes::bkMode, 0); }

int SetStretchBltMode(HDC dc, int mode)
{
    // The modes are consecutive, so a range check covers them. None of them is 0, which leaves 0
    // free to mean failure.
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        return 0;
    }
    return Exchange(dc, &vx::DcAttributes::stretchMode, mode, 0, vx::wmf::META_SETSTRETCHBLTMODE, {mode});
}

int GetStretchBltMode(HDC dc) { return Read(dc, &vx::DcAttributes::stretchMode, 0); }

int SetMapMode(HDC dc, int mode)
{
    // Fixed-unit modes such as MM_LOMETRIC are refused, because the mapping code knows only
    // unscaled axes and axes scaled by the extents. Extents set earlier are kept and take effect
    // once a scaling mode is chosen.
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) {
        return 0;
    }
    return Exchange(dc, &vx::DcAttributes::mapMode, mode, 0, vx::wmf::META_SETMAPMODE, {mode});
}

int GetMapMode(HDC dc) { return Read(dc, &vx::DcAttributes::mapMode, 0); }

namespace {

// Metafile records list y before x, as every WMF record with a point does.
template <class T, class Member>
BOOL ExchangePair(HDC dc, Member member, T value, T* previous, vx::wmf::Function function)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return FALSE;
    }
    // Must come before the assignment below, or the caller would get the new pair back.
    if (previous) {
        *previous = target->attr.*member;
    }
    // POINT and SIZE name their members differently, so the branch has to be chosen at compile
    // time.
    if constexpr (std::is_same_v<T, POINT>) {
        if (target->recorder) {
            target->recorder->AddWords(function, {value.y, value.x});
        }
    } else {
        if (target->recorder) {
            target->recorder->AddWords(function, {value.cy, value.cx});
        }
    }
    target->attr.*member = value;
    return TRUE;
}

template <class T, class Member>
BOOL ReadPair(HDC dc, Member member, T* out)
{
    const auto target = vx::FindDc(dc);
    if (!target || !out) {
        return FALSE;
    }
    *out = target->attr.*member;
    return TRUE;
}

} // namespace

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous)
{
    return ExchangePair(dc, &vx::DcAttributes::viewportOrg, POINT{x, y}, previous, vx::wmf::META_SETVIEWPORTORG);
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous)
{
    // ExchangePair does not fit here: the record holds the offsets, while the attribute receives
    // the sum.
    const auto target = vx::FindDc(dc);
    if (!target) {
        return FALSE;
    }
    if (previous) {
        *previous = target->attr.viewportOrg;
    }
    if (target->recorder) {
        target->recorder->AddWords(vx::wmf::META_OFFSETVIEWPORTORG, {dy, dx});
    }
    target->attr.viewportOrg.x += dx;
    target->attr.viewportOrg.y += dy;
    return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin) { return ReadPair(dc, &vx::DcAttributes::viewportOrg, origin); }

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous)
{
    return ExchangePair(dc, &vx::DcAttributes::windowOrg, POINT{x, y}, previous, vx::wmf::META_SETWINDOWORG);
}

BOOL GetWindowOrgEx(HDC dc, POINT* origin) { return ReadPair(dc, &vx::DcAttributes::windowOrg, origin); }

BOOL SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous)
{
    // ToDeviceX and ToDeviceY divide by the window extent, so zero must never be stored. Negative
    // extents are accepted and flip the axis.
    if (cx == 0 || cy == 0) {
        return FALSE;
    }
    return ExchangePair(dc, &vx::DcAttributes::windowExt, SIZE{cx, cy}, previous, vx::wmf::META_SETWINDOWEXT);
}

BOOL GetWindowExtEx(HDC dc, SIZE* extent) { return ReadPair(dc, &vx::DcAttributes::windowExt, extent); }

BOOL SetViewportExtEx(HDC dc, int cx, int cy, SIZE* previous)
{
    // Here the divisor is the one DPtoLP uses, so zero is refused as well.
    if (cx == 0 || cy == 0) {
        return FALSE;
    }
    return ExchangePair(dc, &vx::DcAttributes::viewportExt, SIZE{cx, cy}, previous, vx::wmf::META_SETVIEWPORTEXT);
}

BOOL GetViewportExtEx(HDC dc, SIZE* extent) { return ReadPair(dc, &vx::DcAttributes::viewportExt, extent); }

BOOL LPtoDP(HDC dc, POINT* points, int count)
{
    const auto target = vx::FindDc(dc);
    // A count of zero or less succeeds without touching points, which may then be null.
    if (!target || (count > 0 && !points)) {
        return FALSE;
    }
    for (int i = 0; i < count; ++i) {
        const POINT p = target->ToDevice(points[i]);
        // The window's place on its surface is not part of the DC's own coordinates.
        points[i] = {p.x - target->origin.x, p.y - target->origin.y};
    }
    return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count)
{
    const auto target = vx::FindDc(dc);
    if (!target || (count > 0 && !points)) {
        return FALSE;
    }
    // Undoes the logical mapping: subtract the viewport origin, scale by window over viewport
    // extent, add the window origin. With window extent 100, viewport extent 200 and zero origins,
    // device 50 gives logical 25. Like LPtoDP, it leaves the DC's own origin out, so the two agree
    // on what a device point is.
    const vx::DcAttributes& a = target->attr;
    const bool scaled = a.mapMode == MM_ANISOTROPIC || a.mapMode == MM_ISOTROPIC;
    for (int i = 0; i < count; ++i) {
        const LONG dx = points[i].x - a.viewportOrg.x, dy = points[i].y - a.viewportOrg.y;
        points[i] = {(scaled ? MulDiv(dx, a.windowExt.cx, a.viewportExt.cx) : dx) + a.windowOrg.x,
                     (scaled ? MulDiv(dy, a.windowExt.cy, a.viewportExt.cy) : dy) + a.windowOrg.y};
    }
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return 0;
    }
    // Memory and metafile DCs report the screen's figures too; only TECHNOLOGY depends on the
    // kind.
    const SIZE screen = vx::GetScreenSize();
    switch (index) {
    case DRIVERVERSION: return 0x400;
    case TECHNOLOGY: return target->kind == vx::DcKind::Metafile ? DT_METAFILE : DT_RASDISPLAY;
    case HORZRES: return screen.cx;
    case VERTRES: return screen.cy;
    // Millimetres at 96 dpi, rounded: 25.4 mm per inch.
    case HORZSIZE: return MulDiv(screen.cx, 254, vx::kDpi * 10);
    // Both factors are ten times 25.4 and 96, to stay in integers: 768 rows give 768 * 254 / 960 =
    // 203.2, so 203.
    case VERTSIZE: return MulDiv(screen.cy, 254, vx::kDpi * 10);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;  // more than 256 colours: no fixed count
    case NUMFONTS: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
    case LOGPIXELSY: return vx::kDpi;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    // An index not listed gives 0, the same answer as an unknown DC.
    default: return 0;
    }
}
