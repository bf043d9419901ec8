// Decoded pixels against libjpeg-turbo's own djpeg with the same settings.
#include "Djpeg.h"
#include "JpegFixture.h"

#include "assets/PictureAsset.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rebus::assets {
namespace {

using testing::JpegRecipe;

struct DecodeCase {
    const char* name;
    JpegRecipe recipe;
};

// Keeps the default 37 x 23 size. With 2 x 2 luma sampling an MCU covers 16 x 16 pixels, so the
// picture is 3 x 2 MCUs and a restart interval of 3 falls at the end of each MCU row.
JpegRecipe recipe(int h, int v, int restart, bool jfif, int adobe, bool metadata = false)
{
    JpegRecipe r;
    r.lumaH = h;
    r.lumaV = v;
    r.restartInterval = restart;
    r.jfif = jfif;
    r.adobeTransform = adobe;
    r.metadata = metadata;
    return r;
}

// JFIF is switched off because it would outrank both signs of RGB. Without the Adobe segment the
// ids alone must decide; with transform 0 the segment decides.
JpegRecipe rgbWithIds(bool adobeZero)
{
    JpegRecipe r;
    r.rgbSamples = true;
    r.jfif = false;
    r.adobeTransform = adobeZero ? 0 : -1;
    r.componentIds = {'R', 'G', 'B'};
    return r;
}

JpegRecipe greyscale()
{
    JpegRecipe r;
    r.components = 1;
    return r;
}

// Crosses sampling, restart intervals and colour markers. The Restart2 rows put restarts in the
// middle of an MCU row, and the metadata rows add segments that must not change the pixels.
const DecodeCase kCases[] = {
    {"Jfif1x1", recipe(1, 1, 0, true, -1)},
    {"Jfif2x1", recipe(2, 1, 0, true, -1)},
    {"Jfif2x2", recipe(2, 2, 0, true, -1)},
    {"Jfif1x1Restart1WithMetadata", recipe(1, 1, 1, true, 1, true)},
    {"Jfif2x2Restart3", recipe(2, 2, 3, true, 1, true)},
    {"Jfif2x1Restart2", recipe(2, 1, 2, true, -1)},
    {"AdobeOnlyYCbCr1x1Restart2", recipe(1, 1, 2, false, 1, true)},
    {"AdobeOnlyYCbCr2x2", recipe(2, 2, 0, false, 1)},
    {"NoMarkersIds123", recipe(1, 1, 0, false, -1)},
    {"RgbIdsNoMarkers", rgbWithIds(false)},
    {"RgbAdobeTransform0", rgbWithIds(true)},
    {"Greyscale", greyscale()},
};

class JpegDecode : public ::testing::TestWithParam<DecodeCase> {
protected:
    // The display depth outlives a test, so it is put back here, which also happens when an ASSERT
    // leaves the test early.
    void TearDown() override { setDisplayDepth(24); }
};

// Mean absolute difference per channel between decoded and source pixels.
double meanError(std::span<const std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    // Runs over the length of b, so a must be at least as long and b must not be empty.
    double sum = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(b.size());
}

TEST_P(JpegDecode, MatchesDjpegFloatRgbBitForBit)
{
    const JpegRecipe& r = GetParam().recipe;
    const std::vector<std::uint8_t> file = testing::makeJpeg(r);
    PictureAsset a = PictureAsset::jpeg("Test.Image1", PictureRole::Rebus, file);
    ASSERT_EQ(a.width(), r.width);
    ASSERT_EQ(a.height(), r.height);

    const std::span<const std::uint8_t> px = a.pixels();
    const testing::Ppm ref = testing::runDjpeg(file, "-dct float -rgb");
    ASSERT_EQ(ref.width, r.width);
    ASSERT_EQ(ref.height, r.height);
    ASSERT_EQ(px.size(), ref.rgb.size());
    EXPECT_TRUE(std::equal(px.begin(), px.end(), ref.rgb.begin()));

    // Independent of djpeg: the colours are the ones that went in, so a
    // misread colour space cannot hide behind a reference that shares it.
    std::vector<std::uint8_t> source = testing::testPattern(r.width, r.height);
    // The fixture encodes only the green channel for greyscale, so the expected picture has green
    // copied into red and blue.
    if (r.components == 1)
        for (std::size_t i = 0; i < source.size(); i += 3)
            source[i] = source[i + 2] = source[i + 1];
    // A misread colour space is off by tens; chroma subsampling costs a few.
    EXPECT_LT(meanError(px, source), 12.0);
}

// The same files with the colour reduction switched on. It is compared byte for byte too, so both
// the palette and the error diffusion must agree with djpeg.
TEST_P(JpegDecode, ReducedTo236ColoursOnAnEightBitDisplayMatchesDjpeg)
{
    const JpegRecipe& r = GetParam().recipe;
    const std::vector<std::uint8_t> file = testing::makeJpeg(r);
    // Set before the asset is made and left until its pixels have been fetched, so the whole
    // decode sees an 8-bit display.
    setDisplayDepth(8);
    PictureAsset a = PictureAsset::jpeg("Test.Image1", PictureRole::Background, file);
    const std::span<const std::uint8_t> px = a.pixels();
    const testing::Ppm ref = testing::runDjpeg(file, "-dct float -rgb -colors 236 -dither fs");
    ASSERT_EQ(px.size(), ref.rgb.size());
    EXPECT_TRUE(std::equal(px.begin(), px.end(), ref.rgb.begin()));
}

INSTANTIATE_TEST_SUITE_P(Files, JpegDecode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST has no fixture to restore the depth, so it is reset by hand once the pixels are
// decoded.
TEST(JpegDecode, EightBitReductionUsesAtMost236Colours)
{
    JpegRecipe r;
    r.width = 160;  // enough distinct colours that the palette is full
    r.height = 120;
    const std::vector<std::uint8_t> file = testing::makeJpeg(r);
    setDisplayDepth(8);
    PictureAsset a = PictureAsset::jpeg("Test.Image1", PictureRole::Background, file);
    const std::span<const std::uint8_t> px = a.pixels();
    setDisplayDepth(24);
    // One bit for each possible 24-bit colour, 2 MiB in all, indexed by the packed value: red 1,
    // green 2, blue 3 is 0x010203.
    std::vector<bool> seen(1 << 24);
    int colours = 0;
    for (std::size_t i = 0; i < px.size(); i += 3) {
        const int c = px[i] << 16 | px[i + 1] << 8 | px[i + 2];
        if (!seen[c]) {
            seen[c] = true;
            ++colours;
        }
    }
    EXPECT_LE(colours, 236);
    // The lower bound catches a result that keeps under the limit only because it has collapsed to
    // a few colours.
    EXPECT_GT(colours, 100);
}

}  // namespace
}  // namespace rebus::assets
