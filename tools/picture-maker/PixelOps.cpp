/*
 * Changes canvas pixels in place, between beginPixels and endPixels. The blur works on copies of
 * one row at a time and writes back only the last pass, while the grain scales each pixel by its
 * own noise factor.
 */
#include "picture-maker/PixelOps.h"

#include <vector>

#include "picture-maker/Noise.h"

namespace rebus::pictures {

void blurHorizontal(Canvas& canvas, int radius, int passes, int y0, int y1) {
    const int w = canvas.width();
    // A negative y1 stands for the bottom edge; y1 itself is not included.
    if (y1 < 0) y1 = canvas.height();
    canvas.beginPixels();
    std::vector<int> r(w), g(w), b(w), nr(w), ng(w), nb(w);
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = canvas.get(x, y);
            r[x] = c.r; g[x] = c.g; b[x] = c.b;
        }
        for (int p = 0; p < passes; ++p) {
            // Running sums with the edge pixels repeated.
            long sr = 0, sg = 0, sb = 0;
            auto at = [&](int x) { return x < 0 ? 0 : (x >= w ? w - 1 : x); };
            // The window for x = 0 starts half outside the row: with radius 2, pixel 0 counts
            // three times.
            for (int k = -radius; k <= radius; ++k) {
                sr += r[at(k)]; sg += g[at(k)]; sb += b[at(k)];
            }
            const int n = 2 * radius + 1;
            for (int x = 0; x < w; ++x) {
                // Adding n / 2 rounds to nearest: a sum of 5 over n = 3 gives 2.
                nr[x] = int((sr + n / 2) / n); ng[x] = int((sg + n / 2) / n); nb[x] = int((sb + n / 2) / n);
                const int out = at(x - radius), in = at(x + radius + 1);
                // Slides the window by one, so cost doesn't grow with radius. It needs the
                // unblurred r, g and b, hence the separate output arrays.
                sr += r[in] - r[out]; sg += g[in] - g[out]; sb += b[in] - b[out];
            }
            r.swap(nr); g.swap(ng); b.swap(nb);
        }
        for (int x = 0; x < w; ++x)
            canvas.put(x, y, {std::uint8_t(r[x]), std::uint8_t(g[x]), std::uint8_t(b[x])});
    }
    canvas.endPixels();
}

void grain(Canvas& canvas, double scale, double amount, std::uint32_t seed) {
    canvas.beginPixels();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const double f = 1 + amount * (valueNoise(x / scale, y / scale, seed) - 0.5);
            const Rgb c = canvas.get(x, y);
            canvas.put(x, y, rgbOf(c.r * f / 255, c.g * f / 255, c.b * f / 255));
        }
    canvas.endPixels();
}

}  // namespace rebus::pictures
