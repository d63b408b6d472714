/*
 * Turns icon and bitmap files into the resource form. An icon file is split into one resource per
 * image plus a group directory that refers to the images by number; a bitmap just loses its file
 * header. The icon directory is read and checked in full before any resource is built, so a
 * damaged file uses up no image numbers.
 */
#include "file_statements.h"

#include <span>

#include "byte_writer.h"
#include "gdi/image/byte_cursor.h"

namespace vx::rc {
namespace {

constexpr WORD kIconFileType = 1;
constexpr std::size_t kBitmapFileHeaderSize = 14;

// One ICONDIRENTRY: a group directory repeats it, with the image's resource number in place
// of its file offset (and, as windres writes it, 0 in the reserved byte and 1 plane for 0).
struct IconImage {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    std::span<const BYTE> bytes;
};

}  // namespace

// The images are views into `file`, which therefore has to live until their bytes are copied into
// resources. nextImage belongs to the caller and carries the numbering on from one icon to the
// next.
std::vector<CompiledResource> IconResources(std::vector<BYTE> file, const ResourceId& name, WORD language,
                                            WORD& nextImage, const SourcePosition& at) {
    ByteCursor in(file);
    const WORD reserved = in.U16();
    const WORD type = in.U16();
    const WORD count = in.U16();
    if (!in.ok() || reserved != 0 || type != kIconFileType || count == 0) throw CompileError(at, "not an icon file");
    std::vector<IconImage> images;
    for (WORD i = 0; i < count; ++i) {
        // Braces matter: they fix left-to-right evaluation, and each call advances the cursor by
        // one field.
        IconImage image{in.U8(), in.U8(), in.U8(), in.U8(), in.U16(), in.U16(), {}};
        const DWORD size = in.U32();
        // A second cursor follows the image's offset, so `in` stays at its place in the directory.
        ByteCursor data(file, in.U32());
        image.bytes = data.Take(size);
        if (!in.ok() || !data.ok()) throw CompileError(at, "the icon file ends early");
        images.push_back(image);
    }

    std::vector<CompiledResource> resources;
    ByteWriter group;
    group.U16(0);
    group.U16(kIconFileType);
    group.U16(count);
    for (const IconImage& image : images) {
        // The number wraps from 65535 to 0, so 0 means that all ids are used up.
        if (nextImage == 0) throw CompileError(at, "too many icon images");
        resources.push_back(
            {kIconType, nextImage, kMoveableDiscardable, language, {image.bytes.begin(), image.bytes.end()}});
        for (BYTE value : {image.width, image.height, image.colours, BYTE{0}}) group.U8(value);
        group.U16(image.planes ? image.planes : 1);
        group.U16(image.bitCount);
        group.U32(static_cast<DWORD>(image.bytes.size()));
        // Writes the number the image was stored under above, then advances it for the next image.
        group.U16(nextImage++);
    }
    resources.push_back({kGroupIconType, name, kMoveableDiscardable, language, group.Take()});
    return resources;
}

// What remains starts at the info header: a 134-byte file leaves 120 bytes.
std::vector<BYTE> BitmapResource(std::vector<BYTE> file, const SourcePosition& at) {
    if (file.size() < kBitmapFileHeaderSize || file[0] != 'B' || file[1] != 'M')
        throw CompileError(at, "not a bitmap file");
    file.erase(file.begin(), file.begin() + kBitmapFileHeaderSize);
    return file;
}

}  // namespace vx::rc
