// Form1: a green textured ground of broad concentric arcs, lighter
// yellow-green toward the top right, darker toward the bottom left.

#include <algorithm>
#include <cmath>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"

namespace rebus::pictures {

void paintArcsBackground(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const double cx = -260, cy = h + 320;  // the arcs' centre, below left
    const double reach = std::hypot(w - cx, cy);
    canvas.beginPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double r = std::hypot(x - cx, y - cy);
            const double warp = 38 * fbm(x / 260.0, y / 260.0, 3, 11);
            const double phase = (r + warp) / 92.0;
            // Each arc is a raised band: lit on its outer flank, shaded inside.
            const double band = std::sin(phase * 2 * M_PI);
            const double ridge = 0.5 + 0.5 * band;
            const double t = std::clamp(r / reach, 0.0, 1.0);  // 0 bottom left, 1 top right
            const double light = smoothstep(0.25, 1.0, t);
            const double fine = fbm(x / 5.0, y / 5.0, 3, 12) - 0.5;
            const double fibre = fbm((r + warp) / 3.0, std::atan2(y - cy, x - cx) * 400, 2, 13) - 0.5;
            const double k = 0.78 + 0.34 * ridge + 0.22 * fine + 0.16 * fibre;
            const double red = mix(0.10, 0.70, light) * k;
            const double green = mix(0.34, 0.84, light) * k;
            const double blue = mix(0.10, 0.26, light) * k;
            canvas.put(x, y, rgbOf(red, green, blue));
        }
    canvas.endPixels();
}

}  // namespace rebus::pictures
