// Recognising a picture file's format from its first bytes.
#include <gtest/gtest.h>

#include "gdi/image/image_format.h"

namespace vx {
namespace {

// Feeds DetectImageFormat a table of short byte strings and checks both the format it reports and
// the name ImageFormatName gives that format. Bytes builds the inputs: it narrows the listed
// values to bytes and pads with zeros up to `size`, while a list already longer than `size` is
// kept whole. The rows pair real signatures with near misses, which must come back as Unknown with
// an empty name.
std::vector<BYTE> Bytes(std::initializer_list<int> values, std::size_t size = 0) {
    std::vector<BYTE> bytes(values.begin(), values.end());
    if (bytes.size() < size) bytes.resize(size);
    return bytes;
}

TEST(ImageFormat, DetectsEachFormatFromItsSignature) {
    // The EMF signature lies at offsets 40 to 43, so 44 bytes is the shortest input that holds it.
    // The copy with 'X' at 41 still starts with record type 1 and must be refused.
    std::vector<BYTE> emf = Bytes({1, 0, 0, 0, 108, 0, 0, 0}, 44);
    emf[40] = ' ', emf[41] = 'E', emf[42] = 'M', emf[43] = 'F';
    std::vector<BYTE> emfWithoutSignature = emf;
    emfWithoutSignature[41] = 'X';
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        ImageFormat format;
        const char* formatName;
    };
    const Case cases[] = {
        {"bmp", Bytes({'B', 'M', 0x36, 0}), ImageFormat::Bmp, "bmp"},
        {"bmp signature alone", Bytes({'B', 'M'}), ImageFormat::Bmp, "bmp"},
        {"icon", Bytes({0, 0, 1, 0, 1, 0}), ImageFormat::Ico, "ico"},
        {"cursor", Bytes({0, 0, 2, 0, 1, 0}), ImageFormat::Ico, "ico"},
        {"placeable metafile", Bytes({0xD7, 0xCD, 0xC6, 0x9A, 0, 0}), ImageFormat::Wmf, "wmf"},
        {"enhanced metafile", emf, ImageFormat::Emf, "emf"},
        {"png", Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}), ImageFormat::Png, "png"},
        {"record 1 without the EMF signature", emfWithoutSignature, ImageFormat::Unknown, ""},
        {"a standard metafile without placeable header", Bytes({1, 0, 9, 0, 0, 3}), ImageFormat::Unknown, ""},
        {"icon type 3", Bytes({0, 0, 3, 0}), ImageFormat::Unknown, ""},
        {"empty", {}, ImageFormat::Unknown, ""},
        {"one byte", Bytes({'B'}), ImageFormat::Unknown, ""},
        {"text", Bytes({'G', 'I', 'F', '8'}), ImageFormat::Unknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectImageFormat(c.bytes), c.format);
        EXPECT_STREQ(ImageFormatName(DetectImageFormat(c.bytes)), c.formatName);
    }
}

} // namespace
} // namespace vx
