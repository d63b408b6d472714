// The memory stream containers save controls into.
#include <gtest/gtest.h>

#include "ole/memory_stream.h"

namespace {

// Wraps a signed 64-bit offset for Seek. Negative offsets are needed too, as in Move(-1) from the
// end.
LARGE_INTEGER Move(LONGLONG by) { return LARGE_INTEGER{.QuadPart = by}; }

ComPtr<IStream> StreamOf(std::vector<BYTE> bytes) {
    ComPtr<IStream> stream;
    // An ASSERT macro returns without a value, so it can't be used in a function that returns the
    // stream; a failure here is recorded and the test goes on.
    EXPECT_EQ(vx::CreateMemoryStream(bytes, stream.Put()), S_OK);
    return stream;
}

TEST(PersistMemoryStream, ReadsWhatItHoldsAndStopsAtTheEnd) {
    ComPtr<IStream> stream = StreamOf({1, 2, 3, 4, 5});
    BYTE buffer[8] = {};
    ULONG read = 0;
    ASSERT_EQ(stream->Read(buffer, 3, &read), S_OK);
    EXPECT_EQ(read, 3u);
    // Three of the five bytes are gone, so asking for eight gives a short read of two that is
    // still S_OK and lands at the front of the buffer.
    ASSERT_EQ(stream->Read(buffer, 8, &read), S_OK);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    // At the end the result is again S_OK, so a caller has to recognise the end by the count of 0.
    ASSERT_EQ(stream->Read(buffer, 8, &read), S_OK);
    EXPECT_EQ(read, 0u);
}

TEST(PersistMemoryStream, WritingPastTheEndGrowsItAndFillsTheGapWithZeros) {
    ComPtr<IStream> stream = StreamOf({9, 9});
    ULARGE_INTEGER position{};
    // Position 4 is two past the end of the two bytes held. The seek itself is accepted, and the
    // write then makes the size 6: 9, 9, a gap of two zeros, 7, 8.
    ASSERT_EQ(stream->Seek(Move(4), STREAM_SEEK_SET, &position), S_OK);
    const BYTE more[] = {7, 8};
    ULONG written = 0;
    ASSERT_EQ(stream->Write(more, 2, &written), S_OK);
    EXPECT_EQ(written, 2u);
    ASSERT_EQ(stream->Seek(Move(-1), STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 5u);
    EXPECT_EQ(vx::StreamBytes(stream.Get()), (std::vector<BYTE>{9, 9, 0, 0, 7, 8}));
    // StreamBytes leaves the position where it was.
    ASSERT_EQ(stream->Seek(Move(0), STREAM_SEEK_CUR, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 5u);
}

TEST(PersistMemoryStream, RefusesSeeksBeforeTheStartAndUnknownOrigins) {
    ComPtr<IStream> stream = StreamOf({1, 2, 3});
    struct Case {
        LONGLONG move;
        DWORD origin;
        HRESULT expected;
    };
    // With three bytes held, -4 from the end would be position -1 and is refused, while -3 lands
    // exactly on 0 and is allowed. The value 7 is none of the three seek origins.
    for (const Case& c : {Case{-1, STREAM_SEEK_SET, E_INVALIDARG}, Case{-4, STREAM_SEEK_END, E_INVALIDARG},
                          Case{0, 7, E_INVALIDARG}, Case{-3, STREAM_SEEK_END, S_OK}}) {
        EXPECT_EQ(stream->Seek(Move(c.move), c.origin, nullptr), c.expected) << c.move << " from " << c.origin;
    }
    ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{.QuadPart = 1}), S_OK);
    EXPECT_EQ(vx::StreamBytes(stream.Get()), (std::vector<BYTE>{1}));
}

}  // namespace
