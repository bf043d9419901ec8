/*
 * Decodes a bitmap held in memory into tightly packed RGB rows, top row first. readBmp checks the
 * headers in an order where each test makes the next reads or sums valid, and copies pixels after
 * the last test has passed. A file it rejects yields an image of size zero with the reason in
 * error. Sizes and offsets are held in 64 bits, so the sums that check them cannot wrap.
 */
#include "assets/BmpReader.h"

namespace rebus::assets {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::int64_t kMaxSide = 16384;

// Assembles a little-endian value whatever the host's byte order: 36 00 00 00 in hex gives 54.
// There is no bounds check, so the caller must have made sure of four bytes at this offset.
std::uint32_t u32(std::span<const std::uint8_t> f, std::size_t at)
{
    return std::uint32_t{f[at]} | std::uint32_t{f[at + 1]} << 8 | std::uint32_t{f[at + 2]} << 16 |
           std::uint32_t{f[at + 3]} << 24;
}

std::uint16_t u16(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8);
}

BmpImage fail(std::string why)
{
    BmpImage img;
    img.error = std::move(why);
    return img;
}

}  // namespace

BmpImage readBmp(std::span<const std::uint8_t> f)
{
    const std::uint64_t length = f.size();
    // 54 bytes cover the fixed fields read below, the last of which ends at byte 34.
    if (length < kFileHeaderSize + 40)
        return fail("file too short for the bitmap headers (" + std::to_string(length) + " bytes)");
    if (f[0] != 'B' || f[1] != 'M')
        return fail("not a bitmap: the file does not start with \"BM\"");

    const std::uint64_t pixelOffset = u32(f, 10);
    const std::uint64_t infoSize = u32(f, 14);
    if (infoSize < 40 || kFileHeaderSize + infoSize > length)
        return fail("bad info header size " + std::to_string(infoSize));
    // The cast through int32_t restores the sign; the height uses it to tell the row order.
    const std::int64_t width = static_cast<std::int32_t>(u32(f, 18));
    const std::int64_t signedHeight = static_cast<std::int32_t>(u32(f, 22));
    const unsigned planes = u16(f, 26);
    const unsigned bitsPerPixel = u16(f, 28);
    const std::uint32_t compression = u32(f, 30);

    if (planes != 1)
        return fail("bad plane count " + std::to_string(planes));
    if (bitsPerPixel != 24)
        return fail("unsupported " + std::to_string(bitsPerPixel) + " bits per pixel (only 24 is read)");
    if (compression != 0)
        return fail("unsupported compression " + std::to_string(compression));
    const bool bottomUp = signedHeight > 0;
    const std::int64_t height = bottomUp ? signedHeight : -signedHeight;  // 64-bit: no overflow at INT32_MIN
    // A height of 0 counts as top-down above and is rejected here. The limit also keeps both sides
    // within int.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail("bad size " + std::to_string(width) + " x " + std::to_string(signedHeight));
    // An offset equal to the length passes, but the size test below then fails, as at least 3
    // bytes are needed. This test keeps length - pixelOffset from going below zero.
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > length)
        return fail("bad pixel data offset " + std::to_string(pixelOffset));

    // Rows are padded to 4 bytes; the last row's padding may be missing.
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * 3;
    // Rounds up to a multiple of 4: width 5 has 15 bytes of pixels and a stride of 16. With height
    // 2, needed is 16 + 15 = 31.
    const std::uint64_t stride = (rowBytes + 3) / 4 * 4;
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(height - 1) + rowBytes;
    if (needed > length - pixelOffset)
        return fail("pixel data truncated: " + std::to_string(needed) + " bytes needed, " +
                    std::to_string(length - pixelOffset) + " present");

    BmpImage img;
    img.width = static_cast<int>(width);
    img.height = static_cast<int>(height);
    // The output has no row padding, so it is never larger than the pixel data just checked.
    img.rgb.resize(rowBytes * static_cast<std::uint64_t>(height));
    for (std::int64_t y = 0; y < height; ++y) {
        // Bottom-up files store the last row first: with height 3, output row 0 comes from file
        // row 2.
        const std::int64_t fileRow = bottomUp ? height - 1 - y : y;
        const std::uint8_t* in = f.data() + pixelOffset + stride * static_cast<std::uint64_t>(fileRow);
        std::uint8_t* out = img.rgb.data() + rowBytes * static_cast<std::uint64_t>(y);
        for (std::int64_t x = 0; x < width; ++x) {
            // The file stores blue, green, red; the outer two are swapped to give RGB.
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return img;
}

}  // namespace rebus::assets
