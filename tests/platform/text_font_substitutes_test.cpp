// The platform's font substitutes: each face forms and the system name becomes the same file of
// the same package on every machine, whatever fontconfig would answer; a missing package is named.
#include "gdi/text/font_choice.h"
#include "gdi/text/font_realizer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>

namespace {

// The default height of -11 is negative, so it asks for a character height of 11 pixels rather
// than a cell height; 8 points at 96 dpi come to 10.67, rounded to 11.
LOGFONTA Logfont(const char* face, LONG weight = FW_NORMAL, bool italic = false, LONG height = -11)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic ? 1 : 0;
    // At most LF_FACESIZE - 1 bytes are copied, so the last byte keeps the zero from the
    // initialiser and a longer name is cut but still terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Drops the directory, so the table below pins the file name alone.
std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

TEST(TextFontSubstitutes, TableFacesResolveToTheFilesOfTheirPackages)
{
    struct Case {
        const char* face;
        LONG weight;
        bool italic;
        const char* family;
        const char* file;
        bool fileBold, fileItalic;  // what the file itself holds; the rest is synthesised
    };
    // The mixed spellings check that the lookup ignores case. A semibold request must already pick
    // the bold file, MS Sans Serif has one file for every style, and System in italic gets an
    // upright file, so the slant is left to synthesis.
    const Case cases[] = {
        {"MS Sans Serif", FW_NORMAL, false, "MS Sans Serif", "sserife.fon", false, false},
        {"MS Sans Serif", FW_BOLD, true, "MS Sans Serif", "sserife.fon", false, false},
        {"Arial", FW_NORMAL, false, "Liberation Sans", "LiberationSans-Regular.ttf", false, false},
        {"arial", FW_BOLD, false, "Liberation Sans", "LiberationSans-Bold.ttf", true, false},
        {"Arial", FW_SEMIBOLD, true, "Liberation Sans", "LiberationSans-BoldItalic.ttf", true, true},
        {"Times New Roman", FW_NORMAL, true, "Liberation Serif", "LiberationSerif-Italic.ttf", false, true},
        {"Courier New", FW_NORMAL, false, "Liberation Mono", "LiberationMono-Regular.ttf", false, false},
        {"COURIER NEW", FW_BOLD, true, "Liberation Mono", "LiberationMono-BoldItalic.ttf", true, true},
        {"System", FW_BOLD, false, "DejaVu Sans", "DejaVuSans-Bold.ttf", true, false},
        {"System", FW_NORMAL, true, "DejaVu Sans", "DejaVuSans.ttf", false, false},
        {"System", FW_BOLD, true, "DejaVu Sans", "DejaVuSans-Bold.ttf", true, false},
    };
    for (const auto& c : cases) {
        const LOGFONTA lf = Logfont(c.face, c.weight, c.italic);
        const vx::FontChoiceResult result = vx::ChooseFontFile(lf, vx::FontSubstitutes());
        // Fatal, because the choice is dereferenced just below.
        ASSERT_TRUE(result.choice) << c.face;
        EXPECT_EQ(result.missing, "") << c.face;
        const vx::FontFile& file = result.choice->file;
        // The C strings are wrapped in std::string so that the tuples compare text and not
        // pointers.
        EXPECT_EQ((std::tuple{file.family, FileName(file.path), file.isBold, file.isItalic}),
                  (std::tuple{std::string(c.family), std::string(c.file), c.fileBold, c.fileItalic}))
            << c.face << " weight " << c.weight << " italic " << c.italic;
        // The realised font reports the substitute's family, not the requested face: a request for
        // "Arial" answers "Liberation Sans".
        EXPECT_EQ(vx::RealizeFont(lf)->FaceName(), c.family) << c.face;
    }
}

TEST(TextFontSubstitutes, MsSansSerifIsARasterStrikeAndTheOthersAreOutlines)
{
    EXPECT_TRUE(vx::ChooseFontFile(Logfont("MS Sans Serif"), vx::FontSubstitutes()).choice->raster);
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "System"}) {
        EXPECT_FALSE(vx::ChooseFontFile(Logfont(face), vx::FontSubstitutes()).choice->raster) << face;
    }
}

TEST(TextFontSubstitutes, TableFaceWithoutItsPackageNamesThePackageAndStillGetsAFont)
{
    // A table of the test's own, pointing at a directory that does not exist, makes both lookups
    // fail even on a machine with the real packages installed.
    const vx::FontSubstitute missing[] = {
        {"Arial", "Liberation Sans", "fonts-nowhere", "/nonexistent/fonts/", {"Nowhere-Regular.ttf"}},
        {"MS Sans Serif", "MS Sans Serif", "fonts-nowhere-raster", "/nonexistent/fonts/", {"nowhere.fon"}, true},
    };
    // The second request is in lower case while its message has the table's spelling, so the
    // message must be built from the entry and not from the request.
    const struct {
        const char* face;
        const char* message;
    } cases[] = {
        {"Arial", "font \"Arial\" needs the Debian package fonts-nowhere"},
        {"ms sans serif", "font \"MS Sans Serif\" needs the Debian package fonts-nowhere-raster"},
    };
    for (const auto& c : cases) {
        const vx::FontChoiceResult result = vx::ChooseFontFile(Logfont(c.face), missing);
        EXPECT_EQ(result.missing, c.message);
        ASSERT_TRUE(result.choice) << c.face;
        // Even the face whose entry is a .fon file must fall back to an outline.
        EXPECT_FALSE(result.choice->raster) << c.face;
        EXPECT_TRUE(std::filesystem::exists(result.choice->file.path)) << result.choice->file.path;
    }
}

TEST(TextFontSubstitutes, FacesOutsideTheTableAreLeftToFontconfigWithoutAMessage)
{
    const vx::FontChoiceResult result = vx::ChooseFontFile(Logfont("Tahoma"), vx::FontSubstitutes());
    ASSERT_TRUE(result.choice);
    EXPECT_EQ(result.missing, "");
    // A null result marks a face outside the table, which is why no package is reported for it.
    EXPECT_EQ(vx::FindSubstitute(vx::FontSubstitutes(), "Tahoma"), nullptr);
}

}  // namespace
