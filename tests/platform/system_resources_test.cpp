// Module resources and string tables as a module registers and reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "system/resources.h"

namespace {

using namespace std::string_literals;

const BYTE kBitmap[] = {'B', 'M', 1, 2, 3};
// The zero inside the data shows that a resource's length comes from its recorded size and not
// from a terminator.
const BYTE kTypeLib[] = {'M', 'S', 'F', 'T', 0, 9};
const vx::ResourceEntry kResources[] = {
    {RT_BITMAP, MAKEINTRESOURCEA(1), kBitmap},
    {"TYPELIB", MAKEINTRESOURCEA(1), kTypeLib},
    {RT_RCDATA, MAKEINTRESOURCEA(5), {}},
    {RT_DIALOG, "NAMED", kBitmap},
};
// The ids are deliberately not in ascending order, and 7 is present with an empty text, unlike an
// id that is absent.
const vx::StringEntry kStrings[] = {
    {1, "Tessarin Command Button"},
    {2000, "BL4WIN.INI"},
    {2001, "VXCmd Settings"},
    {7, ""},
};

// The test program plays the module that owns these tables.
class Resources : public ::testing::Test {
protected:
    // The address of a table compiled into the test gives the running program's own handle, which
    // the first test compares with GetModuleHandleA. It must be declared before the registration
    // that uses it.
    HINSTANCE module_ = vx::ModuleFromAddress(&kStrings);
    vx::ResourceRegistration registration_ = vx::RegisterModuleResources(module_, kResources, kStrings);
};

// A null data pointer gives "<null>", so an empty resource, expected as "", must still lock to a
// real pointer.
std::string BytesOf(HMODULE module, HRSRC resource) {
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return data ? std::string(data, SizeofResource(module, resource)) : "<null>";
}

TEST_F(Resources, FoundByIdOrNameOfEitherCase) {
    EXPECT_EQ(module_, GetModuleHandleA(nullptr));
    struct Case {
        const char* what;
        LPCSTR name;
        LPCSTR type;
        std::string bytes;  // "<none>" when not found
    };
    // The s suffix keeps the bytes after the embedded zero, where a plain literal would end the
    // expected text at "MSFT".
    const Case cases[] = {
        {"bitmap by id", MAKEINTRESOURCEA(1), RT_BITMAP, "BM\x01\x02\x03"},
        {"named type", MAKEINTRESOURCEA(1), "typelib", "MSFT\0\x09"s},
        {"#id form", "#1", "TypeLib", "MSFT\0\x09"s},
        {"named resource", "named", RT_DIALOG, "BM\x01\x02\x03"},
        {"empty resource", MAKEINTRESOURCEA(5), RT_RCDATA, ""},
        {"other type", MAKEINTRESOURCEA(1), RT_ICON, "<none>"},
        {"other id", MAKEINTRESOURCEA(2), RT_BITMAP, "<none>"},
        {"id is not the name \"1\"", "1", RT_BITMAP, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HRSRC found = FindResourceA(module_, c.name, c.type);
        EXPECT_EQ(found ? BytesOf(module_, found) : "<none>", c.bytes);
    }
    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(1), RT_BITMAP), FindResourceA(module_, MAKEINTRESOURCEA(1), RT_BITMAP))
        << "a null module is the running program";
}

TEST_F(Resources, BelongToTheirModuleAndGoAwayWithTheRegistration) {
    const auto other = reinterpret_cast<HINSTANCE>(0x7000000);
    const BYTE other_bitmap[] = {9};
    const vx::ResourceEntry other_resources[] = {{RT_BITMAP, MAKEINTRESOURCEA(1), other_bitmap}};
    const vx::StringEntry other_strings[] = {{1, "Other"}};
    char text[32];
    {
        // Both modules use id 1 for a bitmap and a string, so the lengths 5 ("Other") and 23
        // ("Tessarin Command Button") show whose table answered.
        const vx::ResourceRegistration second = vx::RegisterModuleResources(other, other_resources, other_strings);
        EXPECT_EQ(BytesOf(other, FindResourceA(other, MAKEINTRESOURCEA(1), RT_BITMAP)), "\x09");
        EXPECT_EQ(LoadStringA(other, 1, text, sizeof text), 5);
        EXPECT_EQ(LoadStringA(module_, 1, text, sizeof text), 23);
    }
    EXPECT_EQ(FindResourceA(other, MAKEINTRESOURCEA(1), RT_BITMAP), nullptr);
    EXPECT_EQ(LoadStringA(other, 1, text, sizeof text), 0);

    // The handle is taken while the registration stands and used after it has ended: a stale
    // handle must give null and size 0, not the old bytes.
    const HRSRC held = FindResourceA(module_, MAKEINTRESOURCEA(1), RT_BITMAP);
    registration_ = vx::ResourceRegistration();
    EXPECT_EQ(FindResourceA(module_, MAKEINTRESOURCEA(1), RT_BITMAP), nullptr);
    EXPECT_EQ(LoadResource(module_, held), nullptr);
    EXPECT_EQ(SizeofResource(module_, held), 0u);
}

TEST_F(Resources, LoadStringCopiesAtMostSizeMinusOneCharacters) {
    struct Case {
        UINT id;
        int size;
        int count;
        const char* text;
    };
    // The size includes the terminator while the count does not: "BL4WIN.INI" fits whole in 11,
    // but 10 leaves room for nine characters. An absent id and an empty string both count 0 and
    // leave "" in the buffer.
    const Case cases[] = {
        {2000, 100, 10, "BL4WIN.INI"}, {2000, 11, 10, "BL4WIN.INI"}, {2000, 10, 9, "BL4WIN.IN"},
        {2001, 20, 14, "VXCmd Settings"}, {2000, 5, 4, "BL4W"}, {2000, 2, 1, "B"},
        {2000, 1, 0, ""}, {9999, 50, 0, ""}, {7, 50, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " size " + std::to_string(c.size));
        char buffer[128];
        // The filler makes a write past the end visible at buffer[size]; the largest size, 100,
        // keeps that index within the 128 bytes.
        std::memset(buffer, 'X', sizeof buffer);
        EXPECT_EQ(LoadStringA(module_, c.id, buffer, c.size), c.count);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[c.size], 'X') << "nothing written past the buffer";
    }
}

TEST_F(Resources, LoadStringWithSizeZeroGivesAReadOnlyPointer) {
    const char* text = nullptr;
    // With size 0 the buffer argument is taken as the place to store a pointer to the text, hence
    // the cast of &text. The text is then read by the returned count, without relying on a
    // terminator.
    EXPECT_EQ(LoadStringA(module_, 2001, reinterpret_cast<LPSTR>(&text), 0), 14);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, 14), "VXCmd Settings");
    EXPECT_EQ(LoadStringA(module_, 9999, reinterpret_cast<LPSTR>(&text), 0), 0);
    // A null buffer is refused when a size is given, even though the string exists.
    EXPECT_EQ(LoadStringA(module_, 2001, nullptr, 10), 0);
}

}  // namespace
