/*
 * Builds 24-bit bitmap files in memory for the asset tests. makeBmp zeroes a buffer of 54 header
 * bytes plus the rows, fills in the header through put16 and put32, then copies the pixels,
 * turning RGB into BGR. Header fields it does not write, such as the compression, stay zero.
 */
#include "BmpFixture.h"

namespace rebus::assets::testing {

void put16(std::vector<std::uint8_t>& f, std::size_t at, std::uint16_t v)
{
    f[at] = v & 0xFF;
    f[at + 1] = v >> 8;
}

void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        f[at + i] = (v >> (8 * i)) & 0xFF;
}

std::vector<std::uint8_t> makeBmp(const BmpRecipe& r)
{
    const std::size_t rowBytes = std::size_t(r.width) * 3;
    // Rounds up to a multiple of 4: width 5 gives 15 bytes, stored in 16.
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    std::size_t imageSize = stride * r.height;
    if (r.dropLastPadding)
        imageSize -= stride - rowBytes;
    std::vector<std::uint8_t> f(54 + imageSize, 0);
    f[0] = 'B';
    f[1] = 'M';
    put32(f, 2, static_cast<std::uint32_t>(f.size()));
    put32(f, 10, 54);
    put32(f, 14, 40);
    put32(f, 18, static_cast<std::uint32_t>(r.width));
    put32(f, 22, static_cast<std::uint32_t>(r.topDown ? -r.height : r.height));
    put16(f, 26, 1);
    put16(f, 28, 24);
    put32(f, 34, static_cast<std::uint32_t>(imageSize));
    put32(f, 38, 2835);
    put32(f, 42, 2835);
    for (int y = 0; y < r.height; ++y) {
        // Bottom-up files store the last row first: with height 4, row 0 lands in stored row 3.
        const int stored = r.topDown ? y : r.height - 1 - y;
        for (int x = 0; x < r.width; ++x) {
            const std::uint8_t* p = &r.rgb[(std::size_t(y) * r.width + x) * 3];
            std::uint8_t* q = &f[54 + stride * stored + 3 * std::size_t(x)];
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    }
    return f;
}

}  // namespace rebus::assets::testing
