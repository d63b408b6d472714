/*
 * Moves pixels between device-independent bitmaps and surfaces. Format checks the caller's header
 * and turns it into a DibFormat with size, row order, stride and codec, which the copying and
 * drawing functions then work from. GetDIBits and SetDIBits copy scan lines directly from or to a
 * bitmap; StretchDIBits and SetDIBitsToDevice decode into a temporary surface and hand it to
 * StretchDevice. On a metafile DC, StretchDIBits records the DIB instead of drawing it.
 * PackedDib::Parse checks and copies a header, table and bits held in one block.
 */
#include "gdi/dib.h"

#include "gdi/metafile_recorder.h"
#include "gdi/pixel_codec.h"
#include "gdi/pixel_runs.h"
#include "gdi/stretch.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vx {

namespace {

constexpr LONG kMaxDimension = 1 << 15;

// A checked header in working form: rows is positive, and the sign of biHeight survives only as
// bottomUp.
struct DibFormat {
    LONG width;
    LONG rows;
    bool bottomUp;
    std::size_t stride;
    PixelCodec codec;
};

// Length of the colour table in entries. Up to 8 bits, a biClrUsed of 0 or beyond the full size
// means a full table: at 4 bits, 0 and 200 both give 16, while 10 gives 10. Deeper formats need no
// table, so the header's count is taken as it stands.
std::size_t TableEntries(const BITMAPINFOHEADER& h)
{
    if (h.biBitCount > 8) {
        return h.biClrUsed;
    }
    const std::size_t full = std::size_t{1} << h.biBitCount;
    return h.biClrUsed != 0 && h.biClrUsed < full ? h.biClrUsed : full;
}

// Width must be positive, while height may have either sign but not be zero. Bit fields are
// allowed only at 16 and 32 bits. The cap on biSize limits how far from the start of the header
// the table is looked for.
bool Acceptable(const BITMAPINFOHEADER& h)
{
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biPlanes != 1 || h.biWidth <= 0 ||
        h.biWidth > kMaxDimension || h.biHeight == 0 || h.biHeight < -kMaxDimension || h.biHeight > kMaxDimension) {
        return false;
    }
    switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24: return h.biCompression == BI_RGB;
    case 16:
    case 32: return h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS;
    default: return false;
    }
}

// The colour table (or masks) follows the header's own size.
std::optional<DibFormat> Format(const BITMAPINFO* info, UINT usage)
{
    if (!info || usage != DIB_RGB_COLORS || !Acceptable(info->bmiHeader)) {
        return std::nullopt;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const BYTE* after = reinterpret_cast<const BYTE*>(info) + h.biSize;
    std::vector<RGBQUAD> table;
    std::array<DWORD, 3> masks{};
    if (h.biBitCount <= 8) {
        // The pointer carries no length, so the caller must supply as many entries after the
        // header as TableEntries works out.
        table.resize(TableEntries(h));
        std::memcpy(table.data(), after, table.size() * sizeof(RGBQUAD));
    } else if (h.biCompression == BI_BITFIELDS) {
        std::memcpy(masks.data(), after, sizeof masks);
    }
    auto codec = PixelCodec::Make(h.biBitCount, std::move(table), masks);
    if (!codec) {
        return std::nullopt;
    }
    // The negation cannot overflow, since Acceptable has limited biHeight to -32768 and above.
    const LONG rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    return DibFormat{h.biWidth, rows, h.biHeight > 0, DibStride(h.biWidth, h.biBitCount), std::move(*codec)};
}

// The surface row that a DIB scan line stands for.
LONG RowOfScan(const DibFormat& f, LONG scan)
{
    // In a bottom-up DIB of 10 rows, scan 0 is row 9 and scan 9 is row 0. Applying the formula
    // twice gives the scan back.
    return f.bottomUp ? f.rows - 1 - scan : scan;
}

// Decodes scan lines [first, first + count) into a top-down surface of the whole DIB; null
// when no surface of its size can be made.
std::shared_ptr<Surface> Decode(const DibFormat& f, const void* bits, LONG first, LONG count)
{
    auto surface = Surface::Make(f.width, f.rows);
    if (!surface) {
        return nullptr;
    }
    const auto* data = static_cast<const BYTE*>(bits);
    for (LONG i = 0; i < count; ++i) {
        const LONG scan = first + i;
        if (scan < 0 || scan >= f.rows) {
            continue;
        }
        // The buffer begins at scan `first`, so it is indexed by i and not by scan; skipped lines
        // still take up their stride.
        const BYTE* row = data + static_cast<std::size_t>(i) * f.stride;
        const LONG y = RowOfScan(f, scan);
        for (LONG x = 0; x < f.width; ++x) {
            surface->Put(x, y, f.codec.Read(row, x));
        }
    }
    return surface;
}

} // namespace

std::optional<std::size_t> DibHeaderBytes(const BITMAPINFOHEADER& header)
{
    if (!Acceptable(header)) {
        return std::nullopt;
    }
    // An 8-bit DIB with biClrUsed 0 has 256 entries of 4 bytes, 1024 in all, which after a 40-byte
    // header makes 1064.
    std::size_t extra = TableEntries(header) * sizeof(RGBQUAD);
    if (header.biBitCount > 8 && header.biCompression == BI_BITFIELDS) {
        extra = std::max<std::size_t>(extra, 3 * sizeof(DWORD));
    }
    // Only depths above 8 bits can exceed this, because there biClrUsed is not cut to a full
    // table.
    if (extra > 256 * sizeof(RGBQUAD) + 3 * sizeof(DWORD)) {
        return std::nullopt;
    }
    return header.biSize + extra;
}

std::optional<std::size_t> DibBitsBytes(const BITMAPINFOHEADER& header)
{
    if (!Acceptable(header)) {
        return std::nullopt;
    }
    const LONG rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    // Derived from the dimensions alone; biSizeImage is not consulted.
    return DibStride(header.biWidth, header.biBitCount) * static_cast<std::size_t>(rows);
}

std::optional<PackedDib> PackedDib::Parse(std::span<const BYTE> bytes)
{
    BITMAPINFOHEADER header{};
    if (bytes.size() < sizeof header) {
        return std::nullopt;
    }
    // Copied into a local because the byte span need not be aligned for a BITMAPINFOHEADER.
    std::memcpy(&header, bytes.data(), sizeof header);
    const auto headerBytes = DibHeaderBytes(header);
    const auto bitsBytes = DibBitsBytes(header);
    // The header size is tested first so that the subtraction cannot wrap. Bytes beyond the bits
    // are accepted but not copied.
    if (!headerBytes || !bitsBytes || bytes.size() < *headerBytes || bytes.size() - *headerBytes < *bitsBytes) {
        return std::nullopt;
    }
    PackedDib dib;
    dib.headerBytes_ = *headerBytes;
    dib.bitsBytes_ = *bitsBytes;
    // Rounds up to units of four bytes: 1066 bytes need 267 units.
    dib.storage_.resize((dib.Size() + 3) / 4);
    std::memcpy(dib.storage_.data(), bytes.data(), dib.Size());
    return dib;
}

} // namespace vx

int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    const auto object = vx::FindGdi<vx::BitmapObject>(bitmap);
    if (!vx::FindDc(dc) || !object || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
        return 0;
    }
    const vx::Surface& surface = *object->surface;
    BITMAPINFOHEADER& h = info->bmiHeader;
    // No buffer and a zero bit count ask for the bitmap's own format. Only header fields are
    // filled in, without a colour table, and the 1 returned means success, not a line count.
    if (!bits && h.biBitCount == 0) {
        h.biWidth = surface.Width();
        h.biHeight = surface.Height();
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(object->planes * object->bitsPixel);
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(vx::DibStride(h.biWidth, h.biBitCount) * static_cast<std::size_t>(h.biHeight));
        return 1;
    }
    if (h.biBitCount <= 8 && h.biBitCount != 0) {
        // The table is ours to fill: the default table for the depth.
        const auto table = vx::DefaultColorTable(h.biBitCount);
        // The caller must leave room after the header for this table, 256 entries at 8 bits.
        std::memcpy(reinterpret_cast<BYTE*>(info) + h.biSize, table.data(), table.size() * sizeof(RGBQUAD));
        // Makes Format read back the full table just written, whatever count the caller had left
        // here.
        h.biClrUsed = 0;
    }
    const auto format = vx::Format(info, usage);
    if (!format) {
        return 0;
    }
    // With a usable header but no buffer, only the image size and the row count are reported.
    if (!bits) {
        h.biSizeImage = static_cast<DWORD>(format->stride * static_cast<std::size_t>(format->rows));
        return static_cast<int>(format->rows);
    }
    auto* out = static_cast<BYTE*>(bits);
    int copied = 0;
    for (UINT i = 0; i < lines; ++i) {
        const LONG scan = static_cast<LONG>(start + i);
        if (scan >= format->rows) {
            break;
        }
        BYTE* row = out + static_cast<std::size_t>(i) * format->stride;
        const LONG y = vx::RowOfScan(*format, scan);
        if (format->codec.IsSurfaceWord()) {
            // What the surface does not cover stays zero, as the pixel-by-pixel path leaves it.
            const bool inside = y >= 0 && y < surface.Height();
            const LONG n = inside ? std::min<LONG>(format->width, surface.Width()) : 0;
            if (n > 0) {
                vx::CopyColorPixels(row, surface.Row(y), n);
            }
            const std::size_t written = 4 * static_cast<std::size_t>(n);
            std::memset(row + written, 0, format->stride - written);
            ++copied;
            continue;
        }
        // Clears the padding after the pixels too, so none of the buffer's old bytes remain in the
        // row.
        std::memset(row, 0, format->stride);
        for (LONG x = 0; x < format->width; ++x) {
            const std::uint32_t pixel = surface.Contains(x, y) ? surface.At(x, y) & 0x00FFFFFF : 0;
            format->codec.Write(row, x, pixel);
        }
        ++copied;
    }
    return copied;
}

int SetDIBits(HDC /*dc*/, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    const auto object = vx::FindGdi<vx::BitmapObject>(bitmap);
    const auto format = vx::Format(info, usage);
    if (!object || !format || !bits) {
        return 0;
    }
    vx::Surface& surface = *object->surface;
    const auto* data = static_cast<const BYTE*>(bits);
    int copied = 0;
    for (UINT i = 0; i < lines; ++i) {
        const LONG scan = static_cast<LONG>(start + i);
        if (scan >= format->rows) {
            break;
        }
        const BYTE* row = data + static_cast<std::size_t>(i) * format->stride;
        const LONG y = vx::RowOfScan(*format, scan);
        // Whole words are copied only into colour surfaces; a monochrome one takes each pixel
        // through Put.
        if (format->codec.IsSurfaceWord() && !surface.Monochrome()) {
            if (y >= 0 && y < surface.Height()) {
                vx::CopyColorPixels(surface.Row(y), row, std::min<LONG>(format->width, surface.Width()));
            }
            // Counts lines consumed, so one that falls outside the bitmap is included.
            ++copied;
            continue;
        }
        for (LONG x = 0; x < format->width; ++x) {
            if (surface.Contains(x, y)) {
                surface.Put(x, y, format->codec.Read(row, x));
            }
        }
        ++copied;
    }
    return copied;
}

namespace {

void RecordStretchDib(vx::MetafileRecorder& recorder, const BITMAPINFO& info, const void* bits, DWORD rop,
                      UINT usage, std::initializer_list<int> rectangle)
{
    const std::size_t headerBytes = *vx::DibHeaderBytes(info.bmiHeader);
    const std::size_t bitsBytes = *vx::DibBitsBytes(info.bmiHeader);
    vx::wmf::Writer w;
    w.U32(rop);
    w.U16(static_cast<WORD>(usage));
    for (const int v : rectangle) {
        w.S16(v);
    }
    // Header with table, then bits, with no gap: the same layout that PackedDib::Parse reads.
    w.Bytes({reinterpret_cast<const BYTE*>(&info), headerBytes});
    w.Bytes({static_cast<const BYTE*>(bits), bitsBytes});
    recorder.Add(vx::wmf::META_STRETCHDIB, w.Out());
}

} // namespace

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    const auto target = vx::FindDc(dc);
    const auto format = vx::Format(info, usage);
    if (!target || !format || !bits) {
        return 0;
    }
    if (target->recorder) {
        // Parameters in record order: source height, width, y, x, then the destination's.
        RecordStretchDib(*target->recorder, *info, bits, rop, usage,
                         {srcHeight, srcWidth, ySrc, xSrc, destHeight, destWidth, yDest, xDest});
        // Nothing is drawn and the rectangle was recorded in logical units, yet the result is the
        // row count, as after drawing.
        return static_cast<int>(format->rows);
    }
    const auto surface = vx::Decode(*format, bits, 0, format->rows);
    if (!surface) {
        return 0;
    }
    const vx::BlitSource source{surface.get(), false, 0};
    // A bottom-up DIB's source y counts from its bottom row.
    const LONG top = format->bottomUp ? format->rows - ySrc - srcHeight : ySrc;
    // The size is the difference of two mapped corners, not a scaled width, so neighbouring
    // rectangles still meet after rounding. With viewport extent 3 over window extent 2, x from 1
    // to 2 maps to 2 and 3, a width of 1, where scaling the width alone would give 2.
    const LONG x0 = target->ToDeviceX(xDest), y0 = target->ToDeviceY(yDest);
    vx::StretchDevice(*target, {x0, target->ToDeviceX(xDest + destWidth) - x0},
                      {y0, target->ToDeviceY(yDest + destHeight) - y0}, &source, {xSrc, srcWidth}, {top, srcHeight},
                      vx::Rop3Index(rop));
    return static_cast<int>(format->rows);
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    const auto target = vx::FindDc(dc);
    const auto format = vx::Format(info, usage);
    // Metafile DCs are refused here. Width and height are unsigned, so a negative argument arrives
    // as a huge value and is caught before the casts below.
    if (!target || !format || !bits || target->recorder || width > static_cast<DWORD>(vx::kMaxDimension) ||
        height > static_cast<DWORD>(vx::kMaxDimension)) {
        return 0;
    }
    const auto w = static_cast<LONG>(width), h = static_cast<LONG>(height);
    const auto surface = vx::Decode(*format, bits, static_cast<LONG>(startScan), static_cast<LONG>(lines));
    if (!surface) {
        return 0;
    }
    const vx::BlitSource source{surface.get(), false, 0};
    // For 10 bottom-up rows, ySrc 2 and height 3, this is 10 - 2 - 3 = 5: scans 2 to 4 are rows 7
    // to 5.
    const LONG top = format->bottomUp ? format->rows - ySrc - h : ySrc;
    // Only the rows the band holds are drawn.
    const LONG first = static_cast<LONG>(std::min<UINT>(startScan, static_cast<UINT>(format->rows)));
    const LONG last = static_cast<LONG>(std::min<UINT>(startScan + lines, static_cast<UINT>(format->rows)));
    const LONG bandTop = format->bottomUp ? format->rows - last : first;
    const LONG bandBottom = format->bottomUp ? format->rows - first : last;
    // The overlap of the requested rows and the band. When there is none, nothing is drawn, but
    // lines is still returned.
    const LONG from = std::max(top, bandTop), to = std::min(top + h, bandBottom);
    if (from < to) {
        // Only the corner is mapped; the size stays in device pixels, one per source pixel.
        // Shifting down by from - top puts each band at its place in the whole picture, so
        // successive bands join up.
        vx::StretchDevice(*target, {target->ToDeviceX(xDest), w}, {target->ToDeviceY(yDest) + (from - top), to - from},
                          &source, {xSrc, w}, {from, to - from}, 0xCC);
    }
    return static_cast<int>(lines);
}
