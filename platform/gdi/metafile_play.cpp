/*
 * Plays a metafile by walking its records twice: the first walk checks the structure and gets the
 * size of the object table, the second turns records into ordinary GDI calls on the target DC.
 * PlayRecord takes the parameters from a Reader strictly in stored order, which for coordinates is
 * the reverse of the call's arguments. Pens and brushes go into an ObjectTable, because later
 * records name them by slot; bitmaps go through PlayDib or PlayBitmap16. The DC is saved before
 * the second walk and must be restored before the table is destroyed.
 */
#include "gdi/bitmap.h"
#include "gdi/blit.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/device_context.h"
#include "gdi/dib.h"
#include "gdi/draw.h"
#include "gdi/metafile.h"
#include "gdi/metafile_object.h"
#include "gdi/objects.h"
#include "gdi/pixel_codec.h"

#include <array>
#include <vector>

namespace {

using vx::wmf::Reader;

// The objects a metafile creates, in the slots its records name them by.
class ObjectTable {
public:
    // The size comes from the metafile header and stays fixed. The table owns what it holds, but
    // only borrows the DC, which must outlive it.
    ObjectTable(HDC dc, WORD size) : dc_(dc), objects_(size, nullptr) {}
    ~ObjectTable()
    {
        for (HGDIOBJ object : objects_) {
            if (object) {
                Release(object);
            }
        }
    }
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // The lowest free slot takes the object; a full table drops it.
    void Add(HGDIOBJ object)
    {
        // Slot numbers are implied by creation order, so this search must match the recorder's.
        // With slots 0 and 1 taken, deleting 0 makes the next created object number 0 again, not
        // 2.
        for (HGDIOBJ& slot : objects_) {
            if (!slot) {
                slot = object;
                return;
            }
        }
        DeleteObject(object);
    }
    void Select(WORD index) const
    {
        // An index out of range or an empty slot is ignored, and the current object stays
        // selected; it does not count as damage.
        if (index < objects_.size() && objects_[index]) {
            SelectObject(dc_, objects_[index]);
        }
    }
    void Delete(WORD index)
    {
        if (index < objects_.size() && objects_[index]) {
            Release(objects_[index]);
            // Clearing the slot makes it free for Add and keeps the destructor from releasing the
            // object a second time.
            objects_[index] = nullptr;
        }
    }

private:
    // A selected object is swapped for the stock one of its kind before it goes.
    void Release(HGDIOBJ object) const
    {
        // Only pens and brushes are ever added, so a type other than OBJ_PEN means a brush here.
        const DWORD type = GetObjectType(object);
        if (GetCurrentObject(dc_, type) == object) {
            SelectObject(dc_, GetStockObject(type == OBJ_PEN ? BLACK_PEN : WHITE_BRUSH));
        }
        DeleteObject(object);
    }

    HDC dc_;
    std::vector<HGDIOBJ> objects_;
};

// Reads n 16-bit signed values; false when the record is too short.
template <std::size_t N>
bool Shorts(Reader& r, std::array<int, N>& out)
{
    // On a short record the values already read stay in `out`, so a caller must not use the array
    // after false. The sign is kept: 0xFFFF becomes -1, as negative coordinates and extents need.
    for (int& v : out) {
        const auto read = r.S16();
        if (!read) {
            return false;
        }
        v = *read;
    }
    return true;
}

// The Reader must already be past the rop, usage and coordinates, since everything left is taken
// as the packed DIB. False means only that the DIB did not parse; the result of the blit itself is
// ignored.
bool PlayDib(HDC dc, Reader& r, DWORD rop, UINT usage, const std::array<int, 8>& v)
{
    // v: source height, width, y, x, destination height, width, y, x.
    const auto dib = vx::PackedDib::Parse(r.Rest());
    if (!dib) {
        return false;
    }
    StretchDIBits(dc, v[7], v[6], v[5], v[4], v[3], v[2], v[1], v[0], dib->Bits(), dib->Info(), usage, rop);
    return true;
}

// A device-dependent bitmap as the old blit records carry it.
bool PlayBitmap16(HDC dc, Reader& r, DWORD rop, const std::array<int, 8>& v)
{
    std::array<int, 4> h{};  // type, width, height, width bytes
    const auto planesAndBits = r.U16();
    if (!Shorts(r, h) || !planesAndBits) {
        return false;
    }
    // The low byte is the plane count and the high byte the bits per pixel: 0x2001 means 1 plane
    // of 32 bits.
    const int planes = *planesAndBits & 0xFF, bitsPixel = *planesAndBits >> 8;
    const auto bits = r.Rest();
    // Width and height are tested for being positive first, so the casts after them cannot turn a
    // negative into a huge count. A negative row size does become huge, and fails the stride
    // comparison. Without the last test CreateBitmap could read past the record.
    if (h[1] <= 0 || h[2] <= 0 || planes != 1 ||
        static_cast<std::size_t>(h[3]) != vx::BitmapStride(h[1], bitsPixel) ||
        bits.size() < static_cast<std::size_t>(h[3]) * static_cast<std::size_t>(h[2])) {
        return false;
    }
    HBITMAP bitmap = CreateBitmap(h[1], h[2], 1, static_cast<UINT>(bitsPixel), bits.data());
    if (!bitmap) {
        return false;
    }
    HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    StretchBlt(dc, v[7], v[6], v[5], v[4], memory, v[3], v[2], v[1], v[0], rop);
    // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
    // first.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return true;
}

// Plays one record. False means that its parameters were too short or its bitmap was unusable, and
// it ends the walk. Failures of the GDI calls themselves are not reported, so playing goes on
// after them.
bool PlayRecord(HDC dc, ObjectTable& objects, const vx::MetafileRecord& record)
{
    namespace wmf = vx::wmf;
    Reader r(record.parameters);
    // Every record without a bitmap carries (function >> 8) parameter words.
    const bool withBitmap = record.parameters.size() > static_cast<std::size_t>(record.function >> 8) * 2;
    switch (record.function) {
    case wmf::META_SETBKCOLOR:
    case wmf::META_SETTEXTCOLOR: {
        const auto color = r.U32();
        if (!color) {
            return false;
        }
        (record.function == wmf::META_SETBKCOLOR ? SetBkColor : SetTextColor)(dc, *color);
        return true;
    }
    case wmf::META_SETBKMODE:
    case wmf::META_SETSTRETCHBLTMODE:
    case wmf::META_SETMAPMODE:
    case wmf::META_RESTOREDC: {
        // Read as signed because RestoreDC takes a negative number as relative: -1 is the most
        // recently saved state.
        const auto value = r.S16();
        if (!value) {
            return false;
        }
        switch (record.function) {
        case wmf::META_SETBKMODE: SetBkMode(dc, *value); break;
        case wmf::META_SETSTRETCHBLTMODE: SetStretchBltMode(dc, *value); break;
        case wmf::META_SETMAPMODE: SetMapMode(dc, *value); break;
        default: RestoreDC(dc, *value); break;
        }
        return true;
    }
    case wmf::META_SAVEDC: SaveDC(dc); return true;
    case wmf::META_SETWINDOWORG:
    case wmf::META_SETWINDOWEXT:
    case wmf::META_SETVIEWPORTORG:
    case wmf::META_SETVIEWPORTEXT:
    case wmf::META_OFFSETVIEWPORTORG: {
        // The record stores y before x, hence the swapped indexes in the calls below.
        std::array<int, 2> yx{};
        if (!Shorts(r, yx)) {
            return false;
        }
        switch (record.function) {
        case wmf::META_SETWINDOWORG: SetWindowOrgEx(dc, yx[1], yx[0], nullptr); break;
        case wmf::META_SETWINDOWEXT: SetWindowExtEx(dc, yx[1], yx[0], nullptr); break;
        case wmf::META_SETVIEWPORTORG: SetViewportOrgEx(dc, yx[1], yx[0], nullptr); break;
        case wmf::META_SETVIEWPORTEXT: SetViewportExtEx(dc, yx[1], yx[0], nullptr); break;
        default: OffsetViewportOrgEx(dc, yx[1], yx[0], nullptr); break;
        }
        return true;
    }
    case wmf::META_CREATEBRUSHINDIRECT: {
        const auto style = r.U16();
        const auto color = r.U32();
        const auto hatch = r.U16();
        if (!style || !color || !hatch) {
            return false;
        }
        const LOGBRUSH lb{*style, *color, *hatch};
        HBRUSH brush = CreateBrushIndirect(&lb);
        // A brush style we cannot draw still takes its slot, as a hollow brush.
        const LOGBRUSH hollow{BS_NULL, 0, 0};
        // Skipping the slot instead would shift the numbers of all objects created later, and
        // their select records would pick the wrong ones.
        objects.Add(brush ? brush : CreateBrushIndirect(&hollow));
        return true;
    }
    case wmf::META_CREATEPENINDIRECT: {
        const auto style = r.U16();
        std::array<int, 2> width{};
        // The width is stored as a point. Its second value is unused but has to be read to reach
        // the colour.
        const bool ok = Shorts(r, width);
        const auto color = r.U32();
        if (!style || !ok || !color) {
            return false;
        }
        HPEN pen = CreatePen(*style & 0xFF, width[0], *color);
        // As with brushes, a pen that cannot be made is replaced, here by a solid one of width 1
        // in the same colour, to keep the slot numbers in step.
        objects.Add(pen ? pen : CreatePen(PS_SOLID, 1, *color));
        return true;
    }
    case wmf::META_SELECTOBJECT:
    case wmf::META_DELETEOBJECT: {
        const auto index = r.U16();
        if (!index) {
            return false;
        }
        if (record.function == wmf::META_SELECTOBJECT) {
            objects.Select(*index);
        } else {
            objects.Delete(*index);
        }
        return true;
    }
    case wmf::META_PATBLT: {
        const auto rop = r.U32();
        std::array<int, 4> v{};  // height, width, y, x
        if (!rop || !Shorts(r, v)) {
            return false;
        }
        PatBlt(dc, v[3], v[2], v[1], v[0], *rop);
        return true;
    }
    case wmf::META_RECTANGLE: {
        std::array<int, 4> v{};  // bottom, right, top, left
        if (!Shorts(r, v)) {
            return false;
        }
        // Stored bottom first, so the indexes run backwards to give left, top, right, bottom.
        Rectangle(dc, v[3], v[2], v[1], v[0]);
        return true;
    }
    case wmf::META_STRETCHDIB: {
        const auto rop = r.U32();
        const auto usage = r.U16();
        std::array<int, 8> v{};
        // The order of the && terms is the order of the fields in the record, and PlayDib must
        // come last because it takes the rest.
        return rop && usage && Shorts(r, v) && PlayDib(dc, r, *rop, *usage, v);
    }
    case wmf::META_DIBSTRETCHBLT:
    case wmf::META_STRETCHBLT: {
        const auto rop = r.U32();
        std::array<int, 8> v{};
        // The high byte of these function codes is 0x0B, so 11 words or 22 bytes of parameters
        // mean no bitmap: 2 words of rop and the 9 values read here. Anything longer carries one.
        if (!rop || !withBitmap) {
            // Without a bitmap the record is a pattern blit (with a reserved word).
            std::array<int, 9> p{};
            if (!rop || !Shorts(r, p)) {
                return false;
            }
            PatBlt(dc, p[8], p[7], p[6], p[5], *rop);
            return true;
        }
        if (!Shorts(r, v)) {
            return false;
        }
        return record.function == wmf::META_DIBSTRETCHBLT ? PlayDib(dc, r, *rop, DIB_RGB_COLORS, v)
                                                           : PlayBitmap16(dc, r, *rop, v);
    }
    case wmf::META_DIBBITBLT:
    case wmf::META_BITBLT: {
        const auto rop = r.U32();
        if (!rop || !withBitmap) {
            std::array<int, 7> p{};  // y, x source, reserved, height, width, y, x
            if (!rop || !Shorts(r, p)) {
                return false;
            }
            // The first three values are skipped, as a pattern blit has no source.
            PatBlt(dc, p[6], p[5], p[4], p[3], *rop);
            return true;
        }
        std::array<int, 6> b{};  // source y, x, height, width, destination y, x
        if (!Shorts(r, b)) {
            return false;
        }
        // These records hold one size, used for both source and destination, so nothing is scaled.
        // With b = {0, 0, 16, 32, 5, 7}, v is {16, 32, 0, 0, 16, 32, 5, 7}: 32 wide and 16 high,
        // drawn at x 7, y 5.
        const std::array<int, 8> v{b[2], b[3], b[0], b[1], b[2], b[3], b[4], b[5]};
        return record.function == wmf::META_DIBBITBLT ? PlayDib(dc, r, *rop, DIB_RGB_COLORS, v)
                                                       : PlayBitmap16(dc, r, *rop, v);
    }
    default:
        return true;  // not played
    }
}

} // namespace

BOOL PlayMetaFile(HDC dc, HMETAFILE metafile)
{
    const auto object = vx::FindGdi<vx::MetafileObject>(metafile);
    if (!object || !vx::FindDc(dc)) {
        return FALSE;
    }
    vx::MetafileHeader header{};
    // This walk draws nothing. It supplies the object count that the table needs before the first
    // record, and a metafile with a broken structure is turned down while the DC is still
    // untouched.
    if (!vx::WalkMetafile(object->bytes, &header, [](const vx::MetafileRecord&) { return true; })) {
        return FALSE;
    }
    const int saved = SaveDC(dc);
    bool ok = true;
    {
        ObjectTable objects(dc, header.objects);
        // The header is already known, so null is passed. A false from PlayRecord stops the walk
        // and becomes the FALSE result, with the earlier records already drawn.
        ok = vx::WalkMetafile(object->bytes, nullptr, [&](const vx::MetafileRecord& record) {
            return PlayRecord(dc, objects, record);
        });
        // Restoring by the saved level also drops any later levels the metafile left open with
        // SAVEDC. This runs after a failed walk too.
        RestoreDC(dc, saved);  // before the table deletes what the metafile selected
    }
    return ok ? TRUE : FALSE;
}
