// The pictures and glyphs carried in the program.
#include "Djpeg.h"

#include "assets/EmbeddedFiles.h"
#include "assets/PictureAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rebus::assets {
namespace {

namespace fs = std::filesystem;

// What one embedded JPEG must turn out to be. The holder and role are handed to the asset as they
// stand; the width and height are compared with what its header says.
struct Carried {
    const char* name;
    const char* holder;
    PictureRole role;
    int width;
    int height;
};

// A holder can appear twice, once for the plain file and once for its @2x file. Outside the
// backgrounds the second size is exactly double: 435 x 146 becomes 870 x 292. A background's @2x
// file has a size of its own, so it cannot be worked out from the first row. A picture added to
// the program is covered by these tests only once it has a row here.
const Carried kPictures[] = {
    {"form1-background.jpg", "Form1.Image1", PictureRole::Background, 1680, 1050},
    {"form1-rebus.jpg", "Form1.Image2", PictureRole::Rebus, 435, 146},
    {"form2-background.jpg", "Form2.Image1", PictureRole::Background, 3000, 2000},
    {"form2-rebus.jpg", "Form2.Image2", PictureRole::Rebus, 628, 196},
    {"form3-background.jpg", "Form3.Image1", PictureRole::Background, 2560, 1600},
    {"form3-rebus.jpg", "Form3.Image2", PictureRole::Rebus, 627, 196},
    {"form3-hotspot.jpg", "Form3.Image3", PictureRole::Hotspot, 14, 14},
    {"form4-background.jpg", "Form4.Image1", PictureRole::Background, 1440, 900},
    {"form4-rebus.jpg", "Form4.Image2", PictureRole::Rebus, 651, 204},
    {"form5-background.jpg", "Form5.Image1", PictureRole::Background, 1600, 1200},
    {"form5-rebus.jpg", "Form5.Image2", PictureRole::Rebus, 651, 204},
    {"form7-background.jpg", "Form7.Image1", PictureRole::Background, 1920, 1200},
    {"form7-trophy.jpg", "Form7.Image2", PictureRole::Trophy, 236, 236},
    {"form10-closing.jpg", "Form10.Image1", PictureRole::Closing, 627, 860},
    // Drawn again at twice the size: the pictures whose lines and letters are read.
    {"form1-rebus@2x.jpg", "Form1.Image2", PictureRole::Rebus, 870, 292},
    {"form2-rebus@2x.jpg", "Form2.Image2", PictureRole::Rebus, 1256, 392},
    {"form3-rebus@2x.jpg", "Form3.Image2", PictureRole::Rebus, 1254, 392},
    {"form4-rebus@2x.jpg", "Form4.Image2", PictureRole::Rebus, 1302, 408},
    {"form5-rebus@2x.jpg", "Form5.Image2", PictureRole::Rebus, 1302, 408},
    {"form7-trophy@2x.jpg", "Form7.Image2", PictureRole::Trophy, 472, 472},
    {"form10-closing@2x.jpg", "Form10.Image1", PictureRole::Closing, 1254, 1720},
    // The part of each background its window shows, at twice the size.
    {"form1-background@2x.jpg", "Form1.Image1", PictureRole::Background, 1514, 1536},
    {"form2-background@2x.jpg", "Form2.Image1", PictureRole::Background, 1516, 1568},
    {"form3-background@2x.jpg", "Form3.Image1", PictureRole::Background, 1514, 1556},
    {"form4-background@2x.jpg", "Form4.Image1", PictureRole::Background, 1512, 1546},
    {"form5-background@2x.jpg", "Form5.Image1", PictureRole::Background, 1514, 1560},
    {"form7-background@2x.jpg", "Form7.Image1", PictureRole::Background, 1510, 1080},
};

// The same idea for bitmaps, with the colour that the asset must report as see-through.
struct CarriedGlyph {
    const char* name;
    PictureRole role;
    int width;
    int height;
    Rgb transparent;
};

// The accept glyphs expect 254, not 255, in each channel, so a reader that simply assumed pure
// white would fail on them.
const CarriedGlyph kGlyphs[] = {
    {"hint.bmp", PictureRole::HintGlyph, 77, 63, {255, 255, 255}},
    {"next.bmp", PictureRole::NextGlyph, 28, 29, {255, 255, 255}},
    {"accept.bmp", PictureRole::AcceptGlyph, 28, 26, {254, 254, 254}},
    {"hint@2x.bmp", PictureRole::HintGlyph, 154, 126, {255, 255, 255}},
    {"next@2x.bmp", PictureRole::NextGlyph, 56, 58, {255, 255, 255}},
    {"accept@2x.bmp", PictureRole::AcceptGlyph, 56, 52, {254, 254, 254}},
};

// The extension alone picks the folder: names ending in .jpg lie in pictures, the rest in glyphs.
// Embedded names carry no folder, so it has to be added here.
fs::path sourceFile(std::string_view name)
{
    const bool jpeg = name.ends_with(".jpg");
    return fs::path(REBUS_ASSETS_DIR) / (jpeg ? "pictures" : "glyphs") / std::string(name);
}

std::vector<std::uint8_t> readFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// One absent file, picture or glyph, is enough to return false, and then both the picture test and
// the glyph test are skipped as a whole.
bool allPresent()
{
    for (const Carried& c : kPictures)
        if (!fs::exists(sourceFile(c.name)))
            return false;
    for (const CarriedGlyph& g : kGlyphs)
        if (!fs::exists(sourceFile(g.name)))
            return false;
    return true;
}

// Compares the embedded bytes with the source folder as it is now, so a file changed or added
// since the build shows up here. Unlike the two tests below, it still runs when files are missing.
TEST(EmbeddedFiles, CarryEachFileByteForByte)
{
    std::vector<std::string_view> names;
    for (const Carried& c : kPictures)
        names.push_back(c.name);
    for (const CarriedGlyph& g : kGlyphs)
        names.push_back(g.name);
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const std::span<const std::uint8_t> carried = embeddedFile(name);
        const fs::path p = sourceFile(name);
        // A missing file is an expected state, but then the lookup must give an empty span and not
        // stale bytes.
        if (!fs::exists(p)) {
            EXPECT_TRUE(carried.empty()) << "a file missing at build time is carried as zero bytes";
            continue;
        }
        const std::vector<std::uint8_t> onDisk = readFile(p);
        // The sizes must agree before the bytes are compared: std::equal walks the length of
        // onDisk and would read past the end of a shorter carried span.
        ASSERT_EQ(carried.size(), onDisk.size()) << "configure again after adding pictures";
        EXPECT_TRUE(std::equal(onDisk.begin(), onDisk.end(), carried.begin()));
    }
}

// A lookup must match the whole name. A known name with something added after it, or with its
// folder in front, finds nothing, and the answer is an empty span, not an error.
TEST(EmbeddedFiles, UnknownNamesAreEmpty)
{
    EXPECT_TRUE(embeddedFile("").empty());
    EXPECT_TRUE(embeddedFile("form6-background.jpg").empty());
    EXPECT_TRUE(embeddedFile("form1-background.jpg.bak").empty());
    EXPECT_TRUE(embeddedFile("pictures/form1-background.jpg").empty());
}

// Checks each picture in two steps, first the size from the header, then the pixels against djpeg
// run on the same bytes.
TEST(EmbeddedFiles, PicturesHaveTheirCatalogueSizesAndDecodeLikeDjpeg)
{
    if (!allPresent())
        GTEST_SKIP() << "the picture files have not landed in " << REBUS_ASSETS_DIR;
    for (const Carried& c : kPictures) {
        SCOPED_TRACE(c.name);
        const std::span<const std::uint8_t> carried = embeddedFile(c.name);
        ::testing::internal::CaptureStderr();
        // Standard error is captured from before the header is read until after the decode, so a
        // warning from either step fails the row.
        PictureAsset a = PictureAsset::jpeg(c.holder, c.role, carried);
        EXPECT_EQ(a.width(), c.width);
        EXPECT_EQ(a.height(), c.height);
        // The size checks above must not have caused a decode; the call to pixels() below is the
        // first that may.
        EXPECT_FALSE(a.decoded());
        const std::span<const std::uint8_t> px = a.pixels();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

        // The float DCT and RGB output have to match the asset's own decoding, because the
        // comparison allows no difference in any byte.
        const testing::Ppm ref = testing::runDjpeg({carried.begin(), carried.end()}, "-dct float -rgb");
        ASSERT_EQ(px.size(), ref.rgb.size());
        EXPECT_TRUE(std::equal(px.begin(), px.end(), ref.rgb.begin()));
    }
}

// Glyphs have no outside reference here, so this test checks size, transparent colour and a silent
// read, and does not look at the pixels.
TEST(EmbeddedFiles, GlyphsReadWithTheirSizesAndTransparentColours)
{
    if (!allPresent())
        GTEST_SKIP() << "the glyph files have not landed in " << REBUS_ASSETS_DIR;
    for (const CarriedGlyph& c : kGlyphs) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        // One holder name serves for all glyphs, since nothing below depends on it.
        PictureAsset g = PictureAsset::glyph("Form1.BitBtn", c.role, embeddedFile(c.name));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(g.width(), c.width);
        EXPECT_EQ(g.height(), c.height);
        EXPECT_EQ(g.transparentColor(), c.transparent);
    }
}

}  // namespace
}  // namespace rebus::assets
