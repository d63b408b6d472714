/*
 * Checks the memory layout of a BSTR (a 4-byte length, the text, a terminator), the functions that
 * allocate and reallocate one, and the conversion between UTF-16 and Windows-1252. The conversion
 * is tested on plain strings first, then through BStr.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "com/bstr.h"

namespace {

TEST(Bstr, StoresItsByteLengthBeforeTheTextAndEndsWithNul) {
    BStr text(u"caption");
    std::uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<const char*>(text.Get()) - 4, 4);
    // Seven UTF-16 units of 2 bytes make 14; the terminator is not counted.
    EXPECT_EQ(prefix, 14u);
    EXPECT_EQ(SysStringLen(text.Get()), 7u);
    EXPECT_EQ(SysStringByteLen(text.Get()), 14u);
    EXPECT_EQ(text.Get()[7], u'\0');

    // Embedded NULs count; an odd byte length keeps its last byte.
    BStr embedded = BStr::Adopt(SysAllocStringLen(u"a\0b", 3));
    EXPECT_EQ(embedded.Length(), 3u);
    BStr odd = BStr::Adopt(SysAllocStringByteLen("abc", 3));
    EXPECT_EQ(SysStringByteLen(odd.Get()), 3u);
    // Three bytes hold one whole 16-bit unit, as 3 / 2 rounds down to 1.
    EXPECT_EQ(SysStringLen(odd.Get()), 1u);
    // Comparing four bytes also checks that a zero follows the odd last byte.
    EXPECT_EQ(std::memcmp(odd.Get(), "abc\0", 4), 0);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
    // A null source with a length gives a zero-filled string of that length, not a null BSTR.
    BStr blank = BStr::Adopt(SysAllocStringLen(nullptr, 2));
    EXPECT_EQ(blank.View(), std::u16string_view(u"\0\0", 2));
}

TEST(Bstr, ReallocatesFromItsOwnText) {
    BSTR text = SysAllocString(u"Hello, world");
    // The source, 7 units in, lies inside the block being replaced, so it must be copied before
    // the old block is freed.
    ASSERT_TRUE(SysReAllocString(&text, text + 7));
    EXPECT_EQ(std::u16string_view(text, SysStringLen(text)), u"world");
    // A null source empties the variable, which leaves nothing for the test to free.
    ASSERT_TRUE(SysReAllocString(&text, nullptr));
    EXPECT_EQ(text, nullptr);
    EXPECT_FALSE(SysReAllocString(nullptr, u"x"));
}

TEST(AnsiConversion, MapsWindows1252BothWays) {
    struct Case {
        const char* ansi;
        std::u16string_view wide;
    };
    const Case cases[] = {
        {"plain ASCII", u"plain ASCII"},
        {"\x80 \x85 \x8A \x91\x92 \x93\x94 \x96\x97 \x99 \x9F", u"\u20AC \u2026 \u0160 \u2018\u2019 \u201C\u201D \u2013\u2014 \u2122 \u0178"},
        // The five unassigned bytes stand for the C1 controls of the same value.
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xE9\xFF", u"\u00A0\u00E9\u00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WidenAnsi(c.ansi), c.wide) << c.ansi;
        EXPECT_EQ(NarrowAnsi(c.wide), c.ansi) << c.ansi;
    }
}

TEST(AnsiConversion, TurnsUnmappableCharactersIntoOneQuestionMarkEach) {
    // U+0080 has no byte of its own, since 0x80 stands for the euro sign.
    EXPECT_EQ(NarrowAnsi(u"\u0100\u4E2D\u0080"), "???");
    // The emoji is a surrogate pair, two units that together give one question mark; the lone
    // surrogate below gives one as well.
    EXPECT_EQ(NarrowAnsi(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(NarrowAnsi(std::u16string_view(u"\xD800", 1)), "?");
}

TEST(AnsiConversion, BuildsAndReadsBstrs) {
    BStr text = BStr::FromAnsi("Caf\xE9 \x80");
    EXPECT_EQ(text.View(), u"Caf\u00E9 \u20AC");
    EXPECT_EQ(text.Ansi(), "Caf\xE9 \x80");
    EXPECT_EQ(AnsiFromBstr(nullptr), "");
}

}  // namespace
