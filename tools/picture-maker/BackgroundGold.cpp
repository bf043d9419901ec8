// Form7: golden streaks of light raying downward over sparkling golden
// particles.

#include <cmath>
#include <vector>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"

namespace rebus::pictures {

void paintGoldBackground(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const double sx = w * 0.45, sy = -700;  // the rays' source, above the picture
    struct Ray {
        double angle, width, strength;
    };
    std::vector<Ray> rays;
    Dice dice(777);
    for (int i = 0; i < 70; ++i)
        rays.push_back({dice.range(-0.75, 0.75), dice.range(0.004, 0.03), dice.range(0.2, 1.0)});

    canvas.beginPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double a = std::atan2(x - sx, y - sy);
            double light = 0;
            for (const Ray& r : rays) {
                const double d = (a - r.angle) / r.width;
                light += r.strength * std::exp(-d * d);
            }
            const double haze = 0.25 + 0.35 * fbm(x / 300.0, y / 300.0, 3, 778);
            const double fade = 0.55 + 0.45 * smoothstep(h * 1.1, 0, y);
            // Overlapping rays saturate softly instead of burning out.
            const double v = (0.75 * (1 - std::exp(-0.7 * light)) + haze) * fade;
            // Deep brown in the shadows, gold to pale yellow in the light.
            const double red = 0.10 + 1.05 * v, green = 0.05 + 0.78 * v * v + 0.1 * v;
            const double blue = 0.02 + 0.35 * v * v * v;
            canvas.put(x, y, rgbOf(red, green, blue));
        }
    canvas.endPixels();

    // Sparkling particles: soft glows with a bright core, added to the light.
    cairo_t* cr = canvas.cr();
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 5000; ++i) {
        const double x = dice.unit() * w, y = dice.unit() * h;
        const double r = 1 + std::pow(dice.unit(), 4) * 22;
        const double glow = dice.range(0.25, 0.8);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.92, 0.6, glow);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1.0, 0.75, 0.25, glow * 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.5, 0.1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace rebus::pictures
