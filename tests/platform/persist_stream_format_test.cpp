// The binary property set's layout, and readers that hold whatever the bytes say.
#include <gtest/gtest.h>

#include "framework/property_stream_format.h"
#include "ole/memory_stream.h"

namespace {

using vx::StoredProperty;
using vx::StreamTag;

// Encodes to 62 bytes: a 16-byte header and records of 18, 15 and 13 bytes. The last record has an
// empty payload, so a length of 0 is covered, and the version bytes are 0x00040001 with the lowest
// byte first.
std::vector<StoredProperty> Sample() {
    return {StoredProperty{"_Version", StreamTag::Long, {1, 0, 4, 0}},
            StoredProperty{"Caption", StreamTag::String, {'O', 'K'}},
            StoredProperty{"Picture", StreamTag::Picture, {}}};
}

// Order counts: records are compared pairwise by name, tag and value, after the sizes, so that
// indexing b stays in range.
bool Same(const std::vector<StoredProperty>& a, const std::vector<StoredProperty>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].tag != b[i].tag || a[i].value != b[i].value) return false;
    return true;
}

TEST(PersistStreamFormat, HeaderAndRecordsAreLaidOutByteForByte) {
    std::vector<StoredProperty> one = {StoredProperty{"Ab", StreamTag::Short, {0x34, 0x12}}};
    // The header holds the magic, layout 1, one record and 10 bytes of records. Those 10 are a
    // name length, two characters, the tag, a four-byte value length and two value bytes, with
    // numbers stored lowest byte first.
    EXPECT_EQ(vx::EncodePropertySet(one),
              (std::vector<BYTE>{'V', 'X', 'P', 'S', 1, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0,  // header
                                 2, 'A', 'b', 2, 2, 0, 0, 0, 0x34, 0x12}));                 // record
}

TEST(PersistStreamFormat, EveryCutOfASetIsRefusedWithoutReadingPastIt) {
    std::vector<BYTE> bytes = vx::EncodePropertySet(Sample());
    // Shows that the uncut set decodes, so each refusal below comes from the cut alone.
    ASSERT_TRUE(Same(*vx::DecodePropertySet(bytes), Sample()));
    // Runs from no bytes at all to one byte short of the whole set, so cuts fall in the header, in
    // names, in lengths and in values.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(vx::DecodePropertySet(cut)) << "cut at " << length;
        ComPtr<IStream> stream;
        // The same bytes go through the stream reader, which can't know the total size beforehand
        // and has to notice the short read itself.
        vx::CreateMemoryStream(cut, stream.Put());
        std::vector<StoredProperty> read;
        EXPECT_TRUE(FAILED(vx::ReadPropertySet(stream.Get(), read))) << "cut at " << length;
    }
}

TEST(PersistStreamFormat, HeadersThatClaimTooMuchOrLieAboutTheirRecordsAreRefused) {
    struct Case {
        const char* what;
        std::size_t offset;
        BYTE value;
    };
    // Each case changes one byte of a sound set. Offset 8 is the low byte of the record count,
    // really 3, and offset 15 is the top byte of the payload length, so 0x10 there turns 46 into
    // 0x1000002E, over 256 million bytes. Offset 16 is the first record's name length.
    for (const Case& c : {Case{"layout 2", 4, 2}, Case{"reserved bits", 6, 1}, Case{"one record more", 8, 4},
                          Case{"one record less", 8, 2}, Case{"payload beyond the cap", 15, 0x10},
                          Case{"empty name", 16, 0}}) {
        std::vector<BYTE> bytes = vx::EncodePropertySet(Sample());
        bytes[c.offset] = c.value;
        EXPECT_FALSE(vx::DecodePropertySet(bytes)) << c.what;
        ComPtr<IStream> stream;
        vx::CreateMemoryStream(bytes, stream.Put());
        std::vector<StoredProperty> read;
        EXPECT_TRUE(FAILED(vx::ReadPropertySet(stream.Get(), read))) << c.what;
    }
}

TEST(PersistStreamFormat, ReadingLeavesTheStreamAfterTheSetForWhatFollows) {
    std::vector<BYTE> bytes = vx::EncodePropertySet(Sample());
    std::vector<BYTE> two = bytes;
    two.insert(two.end(), bytes.begin(), bytes.end());
    ComPtr<IStream> stream;
    vx::CreateMemoryStream(two, stream.Put());
    // The second round succeeds only if the first read stopped exactly at the end of its set;
    // reading ahead by even one byte would lose the start of the next.
    for (int i = 0; i < 2; ++i) {
        std::vector<StoredProperty> read;
        ASSERT_EQ(vx::ReadPropertySet(stream.Get(), read), S_OK);
        EXPECT_TRUE(Same(read, Sample()));
    }
}

}  // namespace
