// The font sub-properties work on the stock font object that the Font property exposes.
#include <algorithm>

#include "button_fixture.h"
#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"

namespace vxtest {
namespace {

class FontPropertiesTest : public ButtonTest {
protected:
    void SetUp() override { CreateButton(); }
};

TEST_F(FontPropertiesTest, SubPropertiesChangeTheStockFont) {
    const std::pair<const char*, vx::Variant> assignments[] = {
        {"FontName", vx::Variant("Arial")}, {"FontSize", vx::Variant(12.25)},       {"FontBold", vx::Variant(true)},
        {"FontItalic", vx::Variant(true)},  {"FontUnderline", vx::Variant(true)}, {"FontStrikethru", vx::Variant(true)},
    };
    for (const auto& [name, value] : assignments) ASSERT_EQ(Put(name, value).hr, S_OK) << name;
    IFont* font = button->InternalGetFont().m_pFont;
    ASSERT_NE(font, nullptr);
    BStr face;
    font->get_Name(face.Put());
    EXPECT_EQ(face.Ansi(), "Arial");
    CY size{};
    font->get_Size(&size);
    EXPECT_EQ(size.int64, 122500);
    for (auto get : {&IFont::get_Bold, &IFont::get_Italic, &IFont::get_Underline, &IFont::get_Strikethrough}) {
        BOOL flag = FALSE;
        (font->*get)(&flag);
        EXPECT_TRUE(flag);
    }
    EXPECT_EQ(Describe(Get("FontSize")), "r4 12.250000");
    EXPECT_EQ(Describe(Get("FontItalic")), "bool -1");
}

TEST_F(FontPropertiesTest, SetterEndsWithItsOwnModifiedLayoutRepaintAndNotify) {
    ASSERT_EQ(Put("FontBold", vx::Variant(true)).hr, S_OK);
    ASSERT_GE(log.size(), 4u);
    // The font object's own change notice comes first (the platform's handling of a font change).
    EXPECT_EQ(Log(log.end() - 4, log.end()), (Log{"modified", "layout", "invalidate", "notify 4"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "notify -512"), log.end());
}

TEST_F(FontPropertiesTest, SizeThatCurrencyCannotHoldLeavesTheFontAlone) {
    ASSERT_EQ(Put("FontSize", vx::Variant(1e20)).hr, S_OK);
    EXPECT_EQ(Describe(Get("FontSize")), "r4 8.000000");
}

// Sizes whose height in pixels passes 32 bits give the largest font, not a height that wrapped.
TEST_F(FontPropertiesTest, SizesBeyondAnyHeightSelectTheLargestFont) {
    const auto heightAt = [&](double points) {
        EXPECT_EQ(Put("FontSize", vx::Variant(points)).hr, S_OK);
        HDC dc = CreateCompatibleDC(nullptr);
        // One inch is 96 pixels or 2540 HIMETRIC.
        HFONT previous = button->InternalGetFont().Select(dc, 96, 2540);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, previous);
        DeleteDC(dc);
        return metrics.tmHeight;
    };
    const LONG largest = heightAt(1e8);
    EXPECT_GT(largest, heightAt(8));
    // 3221225472 points are 2^32 pixels, which a 32-bit height would take for 0.
    for (double points : {3221225472.0, 1e10, 1e12, 9e14}) EXPECT_EQ(heightAt(points), largest) << points;
}

TEST_F(FontPropertiesTest, WithoutAFontObjectGettersAnswerEmptyAndSettersDoNothing) {
    button->InternalGetFont().ReleaseFont();
    log.clear();
    for (const char* name : {"FontName", "FontSize", "FontBold", "FontStrikethru"})
        ASSERT_EQ(Put(name, name == std::string("FontName") ? vx::Variant("Arial") : vx::Variant(1)).hr, S_OK);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Get("FontName").Get()->bstrVal, nullptr);
    EXPECT_EQ(Describe(Get("FontSize")), "r4 0.000000");
    EXPECT_EQ(Describe(Get("FontBold")), "bool 0");
}

}  // namespace
}  // namespace vxtest
