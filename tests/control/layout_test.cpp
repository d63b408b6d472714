// Where the caption and the picture go: the layout arithmetic on fixed measures, then the
// measuring itself with the control's real font.
#include <gtest/gtest.h>

#include <limits>

#include "button_fixture.h"
#include "gdi/dc.h"
#include "gdi/objects.h"
#include "gdi/text_out.h"
#include "render/layout.h"

namespace vxtest {
namespace {

using layout::LayoutInput;

// Every character 6 pixels wide and lines 13 high; remembers the wrapped measurement asked for.
class FixedMeasurer final : public layout::CaptionMeasurer {
public:
    SIZE SingleLine(const std::string& text) override { return {static_cast<LONG>(text.size()) * 6, 13}; }
    RECT Wrapped(const std::string& text, int wrapWidth, UINT flags) override {
        wrappedText = text;
        this->wrapWidth = wrapWidth;
        this->flags = flags;
        return wrappedBox;
    }
    std::string wrappedText;
    int wrapWidth = 0;
    UINT flags = 0;
    RECT wrappedBox{0, 0, 30, 40};
};

constexpr RECT kUntouched{-7, -8, -9, -10};

struct LayoutCase {
    const char* what;
    LayoutInput in;
    const char* caption;
    RECT pic;
    RECT text;
};

LayoutInput Input(int w, int h, layout::PictureMeasure picture = {}) {
    LayoutInput in;
    in.width = w;
    in.height = h;
    in.bevelWidth = 2;
    in.borderStyle = 1;
    in.picture = picture;
    return in;
}

template <class Change>
LayoutInput With(LayoutInput in, Change change) {
    change(in);
    return in;
}

std::string Show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST(LayoutRulesTest, PlacesPictureAndCaptionByTheRules) {
    const auto bitmap20x10 = layout::BitmapMeasure(20, 10);
    const LayoutCase cases[] = {
        // Caption alone: trunc((H - th + 1) / 2 + 1), then a 2-pixel margin.
        {"caption only, H 23", Input(100, 23), "OK", {-7, -8, 0, 0}, {42, 4, 58, 21}},
        {"caption only, H 24", Input(100, 24), "OK", {-7, -8, 0, 0}, {42, 5, 58, 22}},
        // Beside the picture: trunc((H - th) / 2 + 1).
        {"icon right of caption, H 23", With(Input(100, 23, layout::IconMeasure()), [](auto& i) { i.captionPosition = 2; }),
         "OK", {48, -4, 32, 32}, {18, 4, 34, 21}},
        {"icon right of caption, H 24", With(Input(100, 24, layout::IconMeasure()), [](auto& i) { i.captionPosition = 2; }),
         "OK", {48, -4, 32, 32}, {18, 4, 34, 21}},
        // Thirds: g = trunc((60 - 8 - 10 - 13) / 3) = 9 before, after, and the rest between;
        // beside each other, g = trunc((100 - 8 - 20 - 12) / 3) = 20.
        {"caption above picture", Input(100, 60, bitmap20x10), "OK", {40, 37, 20, 10}, {42, 11, 58, 28}},
        {"caption below picture", With(Input(100, 60, bitmap20x10), [](auto& i) { i.captionPosition = 1; }), "OK",
         {40, 13, 20, 10}, {42, 32, 58, 49}},
        {"caption right of picture", With(Input(100, 60, bitmap20x10), [](auto& i) { i.captionPosition = 3; }), "OK",
         {24, 25, 20, 10}, {62, 22, 78, 39}},
        {"overlaid", With(Input(100, 60, bitmap20x10), [](auto& i) { i.captionPosition = 4; }), "OK",
         {40, 25, 20, 10}, {42, 22, 58, 39}},
        {"zoomed bitmap", With(Input(100, 60, bitmap20x10), [](auto& i) { i.zoomFactor = 1.5f; }), "",
         {35, 22, 30, 15}, kUntouched},
        {"icons are 32 x 32 before zoom", With(Input(100, 60, layout::IconMeasure()), [](auto& i) { i.zoomFactor = 0.5f; }),
         "", {42, 22, 16, 16}, kUntouched},
        // Sized to the button, then shrunk to its proportions and centred on the spare side.
        {"fit, width to spare", With(Input(100, 50, layout::BitmapMeasure(40, 20)), [](auto& i) { i.sizePicture = TRUE; }),
         "", {12, 6, 76, 38}, kUntouched},
        {"fit, height to spare", With(Input(100, 50, layout::BitmapMeasure(100, 10)), [](auto& i) { i.sizePicture = TRUE; }),
         "", {6, 20, 88, 8}, kUntouched},
        {"fit with caption above", With(Input(100, 60, layout::BitmapMeasure(10, 10)), [](auto& i) { i.sizePicture = TRUE; }),
         "OK", {33, 21, 33, 33}, {42, 4, 58, 21}},
        {"fit with caption left", With(Input(100, 60, layout::BitmapMeasure(10, 10)),
                                       [](auto& i) { i.sizePicture = TRUE; i.captionPosition = 2; }),
         "OK", {33, 6, 48, 48}, {4, 22, 20, 39}},
        // Button bar style has a bevel of 2 whatever BevelWidth says; no border, no inset.
        {"button bar", With(Input(100, 50, layout::BitmapMeasure(10, 10)),
                            [](auto& i) { i.style = 1; i.bevelWidth = 5; i.borderStyle = 0; i.sizePicture = TRUE; }),
         "", {29, 4, 42, 42}, kUntouched},
        {"nothing at all", Input(100, 60), "", {-7, -8, 0, 0}, kUntouched},
        {"unknown kind counts as none", Input(100, 60, {4, 50, 50, 1.0f}), "", {-7, -8, 0, 0}, kUntouched},
        // Too small: gaps and sizes go negative (g = trunc(-23 / 3) = -7) and are stored as they are.
        {"tiny button", Input(10, 8, bitmap20x10), "OK", {-5, 1, 20, 10}, {-3, -5, 13, 12}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        FixedMeasurer measurer;
        RECT pic = kUntouched;
        RECT text = kUntouched;
        layout::ComputeLayout(c.in, c.caption, measurer, pic, text);
        EXPECT_EQ(Show(pic), Show(c.pic));
        EXPECT_EQ(Show(text), Show(c.text));
    }
}

// The zoom is a float, but the product is taken in double precision before it is truncated:
// 0.9f is 0.89999998, so 10 pixels give 8, where a single-precision product rounds up to 9.
TEST(LayoutRulesTest, ZoomedSizesTruncateTheDoublePrecisionProduct) {
    struct Case {
        layout::PictureMeasure picture;
        float zoom;
        int size;  // width and height alike
    };
    const auto bitmap = [](LONG side) { return layout::BitmapMeasure(side, side); };
    // 132, 265 and 529 HIMETRIC are 5, 10 and 20 pixels at 96 dpi.
    const auto metafile = [](LONG himetric) { return layout::MetafileMeasure({himetric, himetric}, 96, 96); };
    const Case cases[] = {
        {bitmap(10), 0.9f, 8},    {bitmap(10), 0.7f, 6},    {bitmap(10), 1.3f, 12},   {bitmap(10), 1.4f, 13},
        {bitmap(5), 1.4f, 6},     {bitmap(5), 1.8f, 8},     {bitmap(10), 1.8f, 17},   {bitmap(20), 0.9f, 17},
        {metafile(265), 0.9f, 8}, {metafile(265), 0.7f, 6}, {metafile(132), 1.4f, 6}, {metafile(529), 1.8f, 35},
        // Exact products and products just above a whole number stay as they were.
        {bitmap(10), 0.5f, 5},    {bitmap(10), 1.1f, 11},   {bitmap(20), 1.5f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.picture.kind << ", " << c.picture.width << " pixels at "
                                        << c.zoom);
        FixedMeasurer measurer;
        RECT pic = kUntouched;
        RECT text = kUntouched;
        layout::ComputeLayout(With(Input(100, 60, c.picture), [&](auto& i) { i.zoomFactor = c.zoom; }), "", measurer,
                              pic, text);
        EXPECT_EQ(Show(pic), Show({(100 - c.size) / 2, (60 - c.size) / 2, c.size, c.size}));
    }
}

// Any zoom that is not negative is legal, 1e30, infinity and NaN included: the box stops at 2^28
// pixels (NaN gives none), and the caption is placed around it with defined arithmetic.
TEST(LayoutRulesTest, HugeAndNaNZoomsGiveABoundedBox) {
    constexpr int kFar = 1 << 28;
    const struct {
        float zoom;
        int size;
    } zooms[] = {{1e30f, kFar}, {std::numeric_limits<float>::infinity(), kFar},
                 {std::numeric_limits<float>::max(), kFar}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    const layout::PictureMeasure pictures[] = {layout::BitmapMeasure(10, 10),
                                               layout::MetafileMeasure({265, 265}, 96, 96), layout::IconMeasure()};
    for (const auto& z : zooms) {
        for (const auto& picture : pictures) {
            SCOPED_TRACE(testing::Message() << "zoom " << z.zoom << ", kind " << picture.kind);
            FixedMeasurer measurer;
            RECT pic = kUntouched;
            RECT text = kUntouched;
            const LayoutInput in = With(Input(100, 60, picture), [&](auto& i) { i.zoomFactor = z.zoom; });
            layout::ComputeLayout(in, "", measurer, pic, text);
            EXPECT_EQ(Show(pic), Show({(100 - z.size) / 2, (60 - z.size) / 2, z.size, z.size}));
            for (SHORT position = 0; position <= 4; ++position) {
                for (SHORT multiLine = 0; multiLine <= 1; ++multiLine) {
                    layout::ComputeLayout(With(in, [&](auto& i) { i.captionPosition = position; i.multiLine = multiLine; }),
                                          "OK", measurer, pic, text);
                    EXPECT_EQ(pic.right, z.size) << "position " << position;
                    EXPECT_EQ(pic.bottom, z.size) << "position " << position;
                }
            }
        }
    }
}

// A metafile may report a negative extent: fitting it to the button gives a proportion far
// outside the box, and the box stops at 2^28 pixels the same way.
TEST(LayoutRulesTest, FittingAPictureOfNegativeExtentGivesABoundedBox) {
    constexpr int kFar = 1 << 28;
    FixedMeasurer measurer;
    RECT pic = kUntouched;
    RECT text = kUntouched;
    const auto inverted = layout::MetafileMeasure({-2000000000, 1}, 96, 96);
    layout::ComputeLayout(With(Input(100, 60, inverted), [](auto& i) { i.sizePicture = TRUE; }), "", measurer, pic, text);
    EXPECT_EQ(Show(pic), Show({6 + kFar, 6, -kFar, 48}));
}

TEST(LayoutRulesTest, MultiLineCaptionsWrapInsideTheFaceAndBreakAtTildes) {
    struct Case {
        SHORT multiLine;
        SHORT captionPosition;
        int wrapWidth;
        UINT flags;
    };
    // W 100: 100 - 2*2 - 2*2 - 16 = 76, less the picture's width beside a caption.
    const Case cases[] = {{1, 0, 76, 0x651}, {2, 0, 76, 0x650}, {3, 1, 76, 0x652}, {1, 2, 56, 0x651}, {3, 3, 56, 0x652}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MultiLine " << c.multiLine << " position " << c.captionPosition);
        FixedMeasurer measurer;
        LayoutInput in = Input(100, 60, layout::BitmapMeasure(10, 5));
        in.zoomFactor = 2.0f;
        in.multiLine = c.multiLine;
        in.captionPosition = c.captionPosition;
        RECT pic = kUntouched;
        RECT text = kUntouched;
        layout::ComputeLayout(in, "One~Two~Three", measurer, pic, text);
        EXPECT_EQ(measurer.wrappedText, "One\rTwo\rThree");
        EXPECT_EQ(measurer.wrapWidth, c.wrapWidth);
        EXPECT_EQ(measurer.flags, c.flags);
        EXPECT_EQ(text.right - text.left, 30 + 4);  // the measured width plus the margins
        EXPECT_EQ(text.bottom - text.top, 39 + 4);  // one less than the measured height
    }
}

TEST(LayoutRulesTest, MultiLineHeightIsClampedToTheFace) {
    FixedMeasurer measurer;
    measurer.wrappedBox = {0, 0, 30, 400};
    LayoutInput in = Input(100, 30);
    in.multiLine = 1;
    RECT pic = kUntouched;
    RECT text = kUntouched;
    layout::ComputeLayout(in, "long", measurer, pic, text);
    EXPECT_EQ(text.bottom - text.top, 30 - 4 - 4 - 4 + 4);
}

TEST(LayoutRulesTest, MetafilesWithoutExtentCountAs32Himetric) {
    const auto empty = layout::MetafileMeasure({0, 500}, 96, 96);
    EXPECT_EQ(empty.width, 1);  // 32 HIMETRIC at 96 dpi, rounded
    EXPECT_EQ(empty.height, 1);
    EXPECT_EQ(empty.aspect, 1.0f);
    const auto inch = layout::MetafileMeasure({2540, 1270}, 96, 96);
    EXPECT_EQ(inch.width, 96);
    EXPECT_EQ(inch.height, 48);
    EXPECT_EQ(inch.aspect, 2.0f);
}

// With the control's font: single-line captions count every character, multi-line ones treat
// ampersands as mnemonic prefixes and tildes as line breaks.
class LayoutMeasureTest : public ButtonTest {
protected:
    void SetUp() override {
        CreateButton(200, 80);
        dc_ = CreateCompatibleDC(nullptr);
        previous_ = button->InternalGetFont().Select(dc_, 96, 2540);
    }
    void TearDown() override {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    int Width(const char* text) {
        SIZE size{};
        GetTextExtentPointA(dc_, text, static_cast<int>(std::string(text).size()), &size);
        return size.cx;
    }
    int LineHeight() {
        SIZE size{};
        GetTextExtentPointA(dc_, "X", 1, &size);
        return size.cy;
    }
    RECT Caption(const char* text, SHORT multiLine) {
        EXPECT_EQ(Put("MultiLine", vx::Variant(static_cast<std::int32_t>(multiLine))).hr, S_OK);
        EXPECT_EQ(Put("Caption", vx::Variant(text)).hr, S_OK);
        return button->rText;
    }

private:
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

TEST_F(LayoutMeasureTest, AmpersandsCountOnlyOnASingleLine) {
    RECT single = Caption("&Ab", 0);
    EXPECT_EQ(single.right - single.left - 4, Width("&Ab"));
    RECT multi = Caption("&Ab", 1);
    EXPECT_EQ(multi.right - multi.left - 4, Width("Ab"));
    RECT doubled = Caption("A&&b", 1);
    EXPECT_EQ(doubled.right - doubled.left - 4, Width("A&b"));
}

TEST_F(LayoutMeasureTest, TildesBreakLinesOnlyInAMultiLineCaption) {
    RECT single = Caption("One~Two~Six", 0);
    EXPECT_EQ(single.bottom - single.top - 4, LineHeight());
    RECT multi = Caption("One~Two~Six", 1);
    EXPECT_EQ(multi.bottom - multi.top - 4, 3 * LineHeight() - 1);
    EXPECT_EQ(multi.right - multi.left - 4, std::max({Width("One"), Width("Two"), Width("Six")}));
}

TEST_F(LayoutMeasureTest, EveryLayoutTriggerRunsOnePass) {
    for (const auto& [name, value] : {std::pair{"BevelWidth", vx::Variant(3)}, {"Caption", vx::Variant("Go")}}) {
        log.clear();
        ASSERT_EQ(Put(name, value).hr, S_OK);
        EXPECT_EQ(std::count(log.begin(), log.end(), "layout"), 1) << name;
    }
}

}  // namespace
}  // namespace vxtest
