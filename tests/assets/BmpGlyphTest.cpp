// Glyph pixels come out top row first whatever the row order and padding.
#include "BmpFixture.h"

#include "assets/PictureAsset.h"

#include <gtest/gtest.h>

namespace rebus::assets {
namespace {

struct GlyphCase {
    const char* name;
    int width;
    int height;
    bool topDown;
    bool dropLastPadding;
};

// Widths 1 to 4 give every row padding from 3 bytes down to none; 77 is the
// hint glyph's width (231-byte rows stored in 232).
const GlyphCase kGlyphs[] = {
    {"Width1", 1, 3, false, false},  {"Width2", 2, 3, false, false},
    {"Width3", 3, 2, false, false},  {"Width4", 4, 2, false, false},
    {"HintGlyphShape", 77, 63, false, false},
    {"TopDown", 5, 4, true, false},  {"LastRowUnpadded", 5, 4, false, true},
};

// Neighbouring bytes differ (0, 7, 14, 22, ...), so swapped channels or shifted rows show up in
// the comparison; larger values wrap at 256.
std::vector<std::uint8_t> distinctPixels(int w, int h)
{
    std::vector<std::uint8_t> px(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = std::uint8_t(i * 7 + i / 3);
    return px;
}

class Glyph : public ::testing::TestWithParam<GlyphCase> {};

// The recipe's pixels serve as the expected result too: whichever way makeBmp stores the rows, the
// glyph must give back the same bytes in the same order.
TEST_P(Glyph, PixelsAreTopRowFirstRgbAndTheBottomLeftIsTransparent)
{
    const GlyphCase& c = GetParam();
    testing::BmpRecipe r;
    r.width = c.width;
    r.height = c.height;
    r.rgb = distinctPixels(c.width, c.height);
    r.topDown = c.topDown;
    r.dropLastPadding = c.dropLastPadding;
    const std::vector<std::uint8_t> file = testing::makeBmp(r);

    ::testing::internal::CaptureStderr();
    // Creation runs under the capture, so a complaint about a file that is merely unusual, such as
    // one without its last padding, fails the test.
    PictureAsset g = PictureAsset::glyph("Form1.BitBtn1", PictureRole::HintGlyph, file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(g.kind(), PictureKind::Bmp);
    EXPECT_EQ(g.width(), c.width);
    EXPECT_EQ(g.height(), c.height);
    EXPECT_TRUE(g.decoded()) << "a glyph holds its pixels from its creation";
    const std::span<const std::uint8_t> px = g.pixels();
    // Must stop the test on a mismatch: std::equal below takes the length from px alone and would
    // read past the end of a shorter r.rgb.
    ASSERT_EQ(px.size(), r.rgb.size());
    EXPECT_TRUE(std::equal(px.begin(), px.end(), r.rgb.begin()));

    // First byte of the last row: for 5 x 4 pixels that is 3 * 5 * 3 = 45.
    const std::size_t bottomLeft = std::size_t(c.height - 1) * c.width * 3;
    EXPECT_EQ(g.transparentColor(), (Rgb{r.rgb[bottomLeft], r.rgb[bottomLeft + 1], r.rgb[bottomLeft + 2]}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Glyph, ::testing::ValuesIn(kGlyphs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Glyph, ALaterInfoHeaderIsReadLikeTheFortyByteOne)
{
    testing::BmpRecipe r;
    r.width = 3;
    r.height = 2;
    r.rgb = distinctPixels(3, 2);
    std::vector<std::uint8_t> file = testing::makeBmp(r);
    // Inserting 84 bytes after the 40-byte header moves the pixels from 54 to 138, which is 14 +
    // 124. The header size, pixel offset and file size are then rewritten to agree with that.
    file.insert(file.begin() + 54, 124 - 40, 0);  // BITMAPV5HEADER: the extra fields stay zero
    testing::put32(file, 14, 124);
    testing::put32(file, 10, 14 + 124);
    testing::put32(file, 2, static_cast<std::uint32_t>(file.size()));

    PictureAsset g = PictureAsset::glyph("Form1.BitBtn2", PictureRole::NextGlyph, file);
    const std::span<const std::uint8_t> px = g.pixels();
    ASSERT_EQ(px.size(), r.rgb.size());
    EXPECT_TRUE(std::equal(px.begin(), px.end(), r.rgb.begin()));
}

}  // namespace
}  // namespace rebus::assets
