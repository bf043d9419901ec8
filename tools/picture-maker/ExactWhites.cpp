/*
 * Recolours glyph pixels until the number with a given background colour is exact. settleGround
 * reaches a wanted total, splitGround hands a set number of pixels of one colour to a second, and
 * withGroundOf carries a small glyph's ground pattern to a larger drawing. Choices are ranked with
 * stable sorts, so ties fall in row order and the same input gives the same picture.
 */
#include "picture-maker/ExactWhites.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "picture-maker/Noise.h"

namespace rebus::pictures {

int countColour(const Raster& glyph, Rgb colour) {
    int n = 0;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) n += glyph.at(x, y) == colour;
    return n;
}

void settleGround(Raster& glyph, Rgb ground, int count, Rgb fringe,
                  const std::vector<Rgb>& reserved) {
    const int w = glyph.width, h = glyph.height, n = w * h;
    std::vector<bool> isGround(n);
    for (int i = 0; i < n; ++i) isGround[i] = glyph.at(i % w, i / w) == ground;
    const int have = int(std::count(isGround.begin(), isGround.end(), true));

    if (have > count) {
        // Squared distance from each ground pixel to the nearest drawn one.
        std::vector<int> dist(n, std::numeric_limits<int>::max());
        // Compares each ground pixel with each drawn one, so the cost can grow with the square of
        // the pixel count. With nothing drawn the distances stay equal and row order decides.
        for (int i = 0; i < n; ++i) {
            if (!isGround[i]) continue;
            for (int j = 0; j < n; ++j) {
                if (isGround[j]) continue;
                const int dx = i % w - j % w, dy = i / w - j / w;
                dist[i] = std::min(dist[i], dx * dx + dy * dy);
            }
        }
        std::vector<int> order;
        for (int i = 0; i < n; ++i)
            if (isGround[i]) order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return dist[a] < dist[b]; });
        for (int k = 0; k < have - count; ++k) {
            glyph.set(order[k] % w, order[k] / w, fringe);
            isGround[order[k]] = false;
        }
    } else if (have < count) {
        // The weakest channel counts most, so an even grey beats a tint: 240, 240, 240 scores 720
        // + 720 = 1440, while 255, 255, 200 scores 600 + 710 = 1310.
        auto paleness = [&](int i) {
            const Rgb c = glyph.at(i % w, i / w);
            return std::min({c.r, c.g, c.b}) * 3 + c.r + c.g + c.b;
        };
        std::vector<int> order;
        for (int i = 0; i < n; ++i)
            if (!isGround[i]) order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return paleness(a) > paleness(b); });
        // Checked before the first change, so a failure here leaves the glyph as it was.
        if (int(order.size()) < count - have) throw std::runtime_error("glyph too small");
        for (int k = 0; k < count - have; ++k) {
            glyph.set(order[k] % w, order[k] / w, ground);
            isGround[order[k]] = true;
        }
    }

    // Drawn pixels, the new fringe included, must not match the ground or a reserved colour, or a
    // count of those colours would include them. Each step lowers the three channels by one: with
    // 254, 254, 254 reserved, such a pixel becomes 253, 253, 253.
    for (int i = 0; i < n; ++i) {
        if (isGround[i]) continue;
        Rgb c = glyph.at(i % w, i / w);
        while (c == ground || std::find(reserved.begin(), reserved.end(), c) != reserved.end())
            c = {std::uint8_t(c.r - 1), std::uint8_t(c.g - 1), std::uint8_t(c.b - 1)};
        glyph.set(i % w, i / w, c);
    }
}

void splitGround(Raster& glyph, Rgb from, Rgb to, int count, std::uint32_t seed) {
    const int w = glyph.width, h = glyph.height;
    struct Ranked {
        int x, y;
        double key;
    };
    std::vector<Ranked> ground;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!(glyph.at(x, y) == from)) continue;
            // The bottom-left corner, the first pixel encodeBmp stores, gets -1 and so goes ahead
            // of any key that is not negative.
            const bool corner = x == 0 && y == h - 1;
            ground.push_back({x, y, corner ? -1.0 : fbm(x / 3.5, y / 3.5, 3, seed)});
        }
    if (int(ground.size()) < count) throw std::runtime_error("not enough ground to split");
    std::stable_sort(ground.begin(), ground.end(),
                     [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
    for (int k = 0; k < count; ++k) glyph.set(ground[k].x, ground[k].y, to);
}

// Leaves each ground colour on exactly k * k times as many pixels as in small. With k = 2, small's
// pixel 3, 5 decides the block from 6, 10 to 7, 11: a ground is copied into all four, and
// elsewhere a pixel that matches a ground is darkened until it does not.
Raster withGroundOf(Raster large, const Raster& small, const std::vector<Rgb>& grounds) {
    const int k = large.width / small.width;
    if (k * small.width != large.width || k * small.height != large.height)
        throw std::runtime_error("glyph sizes are not whole multiples");
    auto isGround = [&](Rgb c) { return std::find(grounds.begin(), grounds.end(), c) != grounds.end(); };
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x) {
            const Rgb designed = small.at(x / k, y / k);
            Rgb c = isGround(designed) ? designed : large.at(x, y);
            if (!isGround(designed))
                while (isGround(c)) c = {std::uint8_t(c.r - 1), std::uint8_t(c.g - 1), std::uint8_t(c.b - 1)};
            large.set(x, y, c);
        }
    return large;
}

}  // namespace rebus::pictures
