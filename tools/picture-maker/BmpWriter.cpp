/*
 * Serialises a raster into a complete bitmap held in memory: the sizes are worked out first, then
 * the headers that quote them, then the pixel rows. The two small helpers write multi-byte fields
 * low byte first, whatever the host's byte order.
 */
#include "picture-maker/BmpWriter.h"

namespace rebus::pictures {

namespace {

void le16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void le32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    le16(out, v & 0xffff);
    le16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Raster& glyph, std::int32_t pixelsPerMetre) {
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes, and 15 + 3 = 18 with the low two
    // bits cleared gives 16.
    const std::uint32_t rowBytes = (std::uint32_t(glyph.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(glyph.height);
    constexpr std::uint32_t kOffset = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(kOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    le32(out, kOffset + imageBytes);
    le16(out, 0);
    le16(out, 0);
    le32(out, kOffset);

    le32(out, 40);
    le32(out, std::uint32_t(glyph.width));
    le32(out, std::uint32_t(glyph.height));
    le16(out, 1);   // planes
    le16(out, 24);  // bits per pixel
    le32(out, 0);   // no compression
    le32(out, imageBytes);
    le32(out, std::uint32_t(pixelsPerMetre));
    le32(out, std::uint32_t(pixelsPerMetre));
    le32(out, 0);  // colours used
    le32(out, 0);  // important colours

    for (int y = glyph.height - 1; y >= 0; --y) {
        for (int x = 0; x < glyph.width; ++x) {
            const Rgb c = glyph.at(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        // Padding up to rowBytes keeps the data in step with imageBytes in the header.
        for (std::uint32_t i = std::uint32_t(glyph.width) * 3; i < rowBytes; ++i) out.push_back(0);
    }
    return out;
}

}  // namespace rebus::pictures
