// Form2: glittering pale-blue snow in close-up with a large snowflake
// pressed into it; the window shows the snowflake's middle.

#include <algorithm>
#include <cmath>
#include <vector>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"

namespace rebus::pictures {

namespace {

struct Segment2 {
    double ax, ay, bx, by, width;
};

double distanceTo(const Segment2& s, double px, double py) {
    const double dx = s.bx - s.ax, dy = s.by - s.ay;
    const double t = std::clamp(((px - s.ax) * dx + (py - s.ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - s.ax - t * dx, py - s.ay - t * dy);
}

// One arm of the flake along +x, with its branches on the upper side; the
// six-fold symmetry and the mirror give the rest.
std::vector<Segment2> armOfFlake() {
    std::vector<Segment2> arm = {{0, 0, 1350, 0, 40}};
    const double c60 = std::cos(M_PI / 3), s60 = std::sin(M_PI / 3);
    // Branches shorter than their distance from the middle stay inside the
    // arm's own 30-degree wedge.
    const double at[] = {330, 600, 860, 1090};
    const double len[] = {230, 330, 260, 170};
    for (int i = 0; i < 4; ++i) arm.push_back({at[i], 0, at[i] + len[i] * c60, len[i] * s60, 24});
    // A hexagonal ring round the middle.
    const double r = 250;
    arm.push_back({r, 0, r * c60, r * s60, 18});
    return arm;
}

}  // namespace

void paintSnowBackground(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const double cx = 1667, cy = 1248;
    const std::vector<Segment2> arm = armOfFlake();

    // Height of the snow: fine bumps, with the flake pressed in.
    std::vector<float> height(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double px = x - cx, py = y - cy;
            const double r = std::hypot(px, py);
            double a = std::fmod(std::atan2(py, px) + 2 * M_PI, M_PI / 3);
            if (a > M_PI / 6) a = M_PI / 3 - a;
            const double qx = r * std::cos(a), qy = r * std::sin(a);
            double press = 0, rim = 0;
            for (const Segment2& s : arm) {
                const double d = distanceTo(s, qx, qy);
                press = std::max(press, 1.0 - smoothstep(s.width * 0.5, s.width * 1.5, d));
                // Snow pushed aside stands as a soft ridge along each groove.
                const double u = (d - s.width * 1.7) / (s.width * 0.9);
                rim = std::max(rim, std::exp(-u * u));
            }
            // The flat hexagonal plate at the very middle.
            const double across = qx * std::cos(M_PI / 6) + qy * std::sin(M_PI / 6);
            press = std::max(press, 1.0 - smoothstep(110, 135, across));
            const double bumps = fbm(x / 70.0, y / 70.0, 5, 31);
            const double crust = fbm(x / 7.0, y / 7.0, 2, 32);
            height[size_t(y) * w + x] =
                float(16 * bumps + 2.5 * crust - 34 * press + 9 * rim * (1 - press));
        }

    // Light from the upper left; shadowed snow turns blue.
    canvas.beginPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - 1), x1 = std::min(w - 1, x + 1);
            const int y0 = std::max(0, y - 1), y1 = std::min(h - 1, y + 1);
            const double dx = (height[size_t(y) * w + x1] - height[size_t(y) * w + x0]) / (x1 - x0);
            const double dy = (height[size_t(y1) * w + x] - height[size_t(y0) * w + x]) / (y1 - y0);
            const double shade = std::clamp(0.72 - 0.9 * (dx * 0.7 + dy * 0.7), 0.0, 1.0);
            const double depth = std::clamp(-height[size_t(y) * w + x] / 40.0, 0.0, 1.0);
            const double r = mix(0.55, 0.98, shade) - 0.08 * depth;
            const double g = mix(0.70, 0.99, shade) - 0.05 * depth;
            const double b = mix(0.90, 1.00, shade);
            canvas.put(x, y, rgbOf(r, g, b));
        }
    canvas.endPixels();

    // Glitter: ice crystals catching the light, most of them tiny.
    cairo_t* cr = canvas.cr();
    Dice dice(2024);
    for (int i = 0; i < 70000; ++i) {
        const double x = dice.unit() * w, y = dice.unit() * h;
        const double size = std::pow(dice.unit(), 6) * 9 + 0.6;
        const double hue = dice.unit();
        const double red = hue < 0.15 ? 1.0 : 0.85, green = hue > 0.85 ? 0.95 : 0.97;
        cairo_set_source_rgba(cr, red, green, 1.0, 0.55 + 0.45 * dice.unit());
        cairo_arc(cr, x, y, size * 0.45, 0, 2 * M_PI);
        cairo_fill(cr);
        if (size > 3) {
            cairo_set_line_width(cr, 0.8);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_move_to(cr, x - size, y);
            cairo_line_to(cr, x + size, y);
            cairo_move_to(cr, x, y - size);
            cairo_line_to(cr, x, y + size);
            cairo_stroke(cr);
        }
    }
}

}  // namespace rebus::pictures
