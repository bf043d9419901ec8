// The three button glyphs, as designed and at twice the size, against their
// headers and their counts of transparent-colour pixels, which decide how
// each looks on its button.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PictureFiles.h"

namespace rebus::pictures::test {
namespace {

using Colour = std::array<std::uint8_t, 3>;  // r, g, b

struct ExpectedGlyph {
    const char* file;
    int width, height;
    std::uint32_t pixelsPerMetre;
    Colour bottomLeft;
    int bottomLeftCount;  // pixels of the bottom-left (transparent) colour
    int pureWhiteCount;   // pixels of 255, 255, 255
};

const ExpectedGlyph kGlyphs[] = {
    {"hint.bmp", 77, 63, 2834, {255, 255, 255}, 2043, 2043},
    {"next.bmp", 28, 29, 2834, {255, 255, 255}, 267, 267},
    {"accept.bmp", 28, 26, 2835, {254, 254, 254}, 137, 176},
    // Twice the size: each designed ground pixel is a block of four.
    {"hint@2x.bmp", 154, 126, 5668, {255, 255, 255}, 4 * 2043, 4 * 2043},
    {"next@2x.bmp", 56, 58, 5668, {255, 255, 255}, 4 * 267, 4 * 267},
    {"accept@2x.bmp", 56, 52, 5670, {254, 254, 254}, 4 * 137, 4 * 176},
};

std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
unsigned le16(const std::vector<std::uint8_t>& b, size_t at) { return b[at] | unsigned(b[at + 1]) << 8; }

void PrintTo(const ExpectedGlyph& e, std::ostream* os) { *os << e.file; }

class GlyphFile : public ::testing::TestWithParam<ExpectedGlyph> {
protected:
    void SetUp() override { bytes = readFile(sourceRoot() / "assets/glyphs" / GetParam().file); }
    size_t rowBytes() const { return (size_t(GetParam().width) * 3 + 3) & ~size_t(3); }
    // Pixel x, y counted from the top, as the picture is seen.
    Colour pixel(int x, int y) const {
        const size_t row = size_t(GetParam().height - 1 - y);
        const size_t at = 54 + row * rowBytes() + size_t(x) * 3;
        return {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
    std::vector<std::uint8_t> bytes;
};

TEST_P(GlyphFile, HeadersAreThoseOfA24BitBottomUpBitmap) {
    const ExpectedGlyph& g = GetParam();
    const size_t image = rowBytes() * size_t(g.height);
    ASSERT_EQ(bytes.size(), 54 + image);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    struct Field {
        const char* name;
        size_t at;
        std::uint32_t want;
    };
    const Field fields[] = {
        {"file size", 2, std::uint32_t(bytes.size())},
        {"reserved", 6, 0},
        {"pixel offset", 10, 54},
        {"info header size", 14, 40},
        {"width", 18, std::uint32_t(g.width)},
        {"height (positive: bottom-up)", 22, std::uint32_t(g.height)},
        {"compression", 30, 0},
        {"image size", 34, std::uint32_t(image)},
        {"x pixels per metre", 38, g.pixelsPerMetre},
        {"y pixels per metre", 42, g.pixelsPerMetre},
        {"colours used", 46, 0},
        {"important colours", 50, 0},
    };
    for (const Field& f : fields) EXPECT_EQ(le32(bytes, f.at), f.want) << f.name;
    EXPECT_EQ(le16(bytes, 26), 1u) << "planes";
    EXPECT_EQ(le16(bytes, 28), 24u) << "bits per pixel";
    // Row padding is zero.
    for (int y = 0; y < g.height; ++y)
        for (size_t pad = size_t(g.width) * 3; pad < rowBytes(); ++pad)
            EXPECT_EQ(bytes[54 + size_t(y) * rowBytes() + pad], 0) << "row " << y;
}

TEST_P(GlyphFile, TransparentAndWhitePixelCountsAreExact) {
    const ExpectedGlyph& g = GetParam();
    ASSERT_EQ(bytes.size(), 54 + rowBytes() * size_t(g.height));
    EXPECT_EQ(pixel(0, g.height - 1), g.bottomLeft);
    int transparent = 0, white = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            transparent += pixel(x, y) == g.bottomLeft;
            white += pixel(x, y) == Colour{255, 255, 255};
        }
    EXPECT_EQ(transparent, g.bottomLeftCount);
    EXPECT_EQ(white, g.pureWhiteCount);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphFile, ::testing::ValuesIn(kGlyphs), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    if (const auto at = name.find('@'); at != std::string::npos) name.replace(at, 1, "At");
    return name;
});

// A glyph at twice the size turns transparent exactly where the designed
// one does, each pixel of it a block of two by two: on the button its cut
// edge and the ragged patches of the tick keep their shape.
TEST(LargerGlyphs, AreTransparentWhereTheDesignedGlyphIs) {
    for (const char* name : {"hint", "next", "accept"}) {
        SCOPED_TRACE(name);
        const auto designed = readFile(sourceRoot() / "assets/glyphs" / (std::string(name) + ".bmp"));
        const auto larger = readFile(sourceRoot() / "assets/glyphs" / (std::string(name) + "@2x.bmp"));
        ASSERT_GE(designed.size(), 54u);
        ASSERT_GE(larger.size(), 54u);
        const int w = int(le32(designed, 18)), h = int(le32(designed, 22));
        ASSERT_EQ(int(le32(larger, 18)), 2 * w);
        ASSERT_EQ(int(le32(larger, 22)), 2 * h);
        // Rows run bottom up, so the bottom-left pixel is the first stored.
        const auto at = [](const std::vector<std::uint8_t>& b, int width, int x, int row) {
            const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
            const size_t i = 54 + size_t(row) * stride + size_t(x) * 3;
            return Colour{b[i + 2], b[i + 1], b[i]};
        };
        const Colour key = at(designed, w, 0, 0);
        EXPECT_EQ(at(larger, 2 * w, 0, 0), key);
        int mismatched = 0;
        for (int row = 0; row < 2 * h; ++row)
            for (int x = 0; x < 2 * w; ++x)
                mismatched += (at(larger, 2 * w, x, row) == key) != (at(designed, w, x / 2, row / 2) == key);
        EXPECT_EQ(mismatched, 0);
    }
}

}  // namespace
}  // namespace rebus::pictures::test
