// Form5: a tropical beach: a palm trunk and fronds, a rope hammock at the
// left edge of the window, white sun loungers on the sand, blue sea and sky
// with small clouds.

#include <cmath>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"

namespace rebus::pictures {

namespace {

// Paints the beach back to front, so each layer may cover the one before. Sky and clouds come
// first through cairo, then sea and sand are written pixel by pixel over everything from kHorizon
// down, and cairo takes over again for loungers, trunk, fronds, coconuts and hammock. The helpers
// get absolute positions, and the frond and lounger shift the origin there inside a save and
// restore. One Dice runs through the clouds, while the noise calls carry their own fixed last
// argument.
constexpr double kHorizon = 560;
// Middle height of the waterline, which swings 18 either way before noise. It must stay well below
// kHorizon on the picture, because the sea shading divides by the distance between them.
constexpr double kShore = 720;

void cloud(cairo_t* cr, double x, double y, double size, Dice& dice) {
    for (int i = 0; i < 7; ++i) {
        const double px = x + dice.range(-1.2, 1.2) * size, py = y + dice.range(-0.3, 0.2) * size;
        const double r = size * dice.range(0.35, 0.6);
        // The inner circle sits 0.3 r above the centre with radius 0.2 r, so it stays inside the
        // outer one and the puff is brightest near its top. The outer stop has zero alpha, which
        // lets overlapping puffs merge without edges.
        cairo_pattern_t* g = cairo_pattern_create_radial(px, py - r * 0.3, r * 0.2, px, py, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.92, 0.95, 1, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void frond(cairo_t* cr, double bx, double by, double angle, double length, double droop) {
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, angle);
    // The rib bends down under the leaf's weight.
    auto rib = [&](double t, double& x, double& y) {
        x = t * length;
        y = droop * t * t * length;
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Starting at 2 leaves the first twentieth of the rib bare as a stalk.
    for (int i = 2; i < 40; ++i) {
        const double t = i / 40.0;
        double x, y;
        rib(t, x, y);
        // Leaflets are longest halfway: for a length of 400 that is 112 + 6 = 118. The 6 keeps
        // those near the tip from vanishing.
        const double len = length * 0.28 * std::sin(M_PI * t) + 6;
        for (int side = -1; side <= 1; side += 2) {
            // The rib's slope at t is 2 * droop * t, so atan2 gives its direction there; the
            // leaflets then open about one radian to either side.
            const double a = std::atan2(2 * droop * t, 1) + side * 1.0 + 0.5 * droop;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len + len * 0.35);
        }
        cairo_set_line_width(cr, 7 * (1 - t) + 2);
        cairo_set_source_rgb(cr, 0.10 + 0.15 * t, 0.45 + 0.1 * t, 0.15);
        // Stroked once per pair, since cairo gives a whole path one width and colour and both
        // change with t.
        cairo_stroke(cr);
    }
    // The rib goes on last, to cover the roots of the leaflets.
    cairo_move_to(cr, 0, 0);
    for (int i = 1; i <= 20; ++i) {
        double x, y;
        rib(i / 20.0, x, y);
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 5);
    setHex(cr, 0x5c6b1f);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void lounger(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Line widths below are scaled too, so a larger lounger also has thicker legs and outlines.
    cairo_scale(cr, s, s);
    // Shadow on the sand.
    cairo_new_path(cr);
    ellipsePath(cr, 100, 62, 120, 14);
    setHex(cr, 0x8a6c45, 0.35);
    cairo_fill(cr);
    // Legs.
    setHex(cr, 0xbfc3c9);
    cairo_set_line_width(cr, 5);
    for (double lx : {10.0, 60.0, 150.0, 195.0}) {
        cairo_move_to(cr, lx, 34);
        cairo_line_to(cr, lx + 3, 60);
    }
    cairo_stroke(cr);
    // The flat bed and the raised back, slatted.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 30);
    cairo_line_to(cr, 140, 30);
    cairo_line_to(cr, 205, -40);
    cairo_line_to(cr, 218, -34);
    cairo_line_to(cr, 150, 40);
    cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    setHex(cr, 0xffffff);
    cairo_fill_preserve(cr);
    setHex(cr, 0xb8bcc4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 1; i < 12; ++i) {
        const double sx = i * 12.0;
        cairo_move_to(cr, sx, 31);
        cairo_line_to(cr, sx, 39);
    }
    // Slats of the raised back join points at the same t on its two long edges: t = 0.5 runs from
    // (172.5, -5) to (184, 3). Changing the outline means changing these numbers too.
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        cairo_move_to(cr, 140 + 65 * t, 30 - 70 * t);
        cairo_line_to(cr, 150 + 68 * t, 40 - 74 * t);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void paintBeachBackground(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.12, 0.42, 0.85);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.62, 0.84, 0.98);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Dice dice(55);
    // Centres end at 470. Even the largest puff, 55 * 0.2 lower with radius 55 * 0.6, reaches only
    // 514, clear of the horizon.
    for (int i = 0; i < 14; ++i) cloud(cr, dice.range(0, w), dice.range(60, kHorizon - 90), dice.range(22, 55), dice);

    // Sea and sand, shaded pixel by pixel.
    canvas.beginPixels();
    for (int y = int(kHorizon); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The noise's second coordinate is constant, so the waterline depends on x alone and
            // each column has a single shore.
            const double shore = kShore + 18 * std::sin(x / 140.0) + 12 * fbm(x / 90.0, 0.3, 3, 51);
            if (y < shore) {
                const double t = (y - kHorizon) / (shore - kHorizon);
                // Dividing x by 120 but y by 6 stretches the noise into long, flat streaks.
                const double wave = fbm(x / 120.0, y / 6.0, 3, 52);
                // Foam builds up over the last 14 pixels before the shore, and the wave noise
                // makes it uneven.
                const double foam = smoothstep(shore - 14, shore - 2, y) * (0.6 + 0.4 * wave);
                const double r = mix(0.05, 0.15, t) + 0.08 * wave, g = mix(0.35, 0.72, t) + 0.08 * wave;
                const double b = mix(0.65, 0.78, t) + 0.05 * wave;
                canvas.put(x, y, rgbOf(mix(r, 0.97, foam), mix(g, 0.98, foam), mix(b, 0.98, foam)));
            } else {
                const double k = 0.9 + 0.12 * fbm(x / 4.0, y / 4.0, 2, 53) + 0.08 * fbm(x / 200.0, y / 60.0, 3, 54);
                // Sand is darkest at the waterline and dries out over 40 pixels.
                const double wet = 1 - smoothstep(shore, shore + 40, y);
                canvas.put(x, y, rgbOf((0.93 - 0.2 * wet) * k, (0.84 - 0.2 * wet) * k, (0.66 - 0.15 * wet) * k));
            }
        }
    canvas.endPixels();

    // Sun loungers on the sand.
    lounger(cr, 500, 800, 0.95);
    lounger(cr, 700, 850, 1.05);
    lounger(cr, 1120, 820, 1.0);

    // The palm: a leaning, ringed trunk rising from the left.
    cairo_new_path(cr);
    cairo_move_to(cr, 250, h + 10);
    cairo_curve_to(cr, 300, 900, 330, 500, 560, 210);
    cairo_line_to(cr, 590, 230);
    // The right edge runs back from crown to foot, so its control points are in reverse order.
    cairo_curve_to(cr, 380, 520, 360, 900, 330, h + 10);
    cairo_close_path(cr);
    cairo_pattern_t* bark = cairo_pattern_create_linear(250, 0, 340, 0);
    cairo_pattern_add_color_stop_rgb(bark, 0, 0.45, 0.34, 0.22);
    cairo_pattern_add_color_stop_rgb(bark, 0.5, 0.66, 0.54, 0.38);
    cairo_pattern_add_color_stop_rgb(bark, 1, 0.38, 0.28, 0.18);
    cairo_set_source(cr, bark);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    setHex(cr, 0x3f2e1c, 0.7);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 40; ++i) {
        const double t = i / 40.0;
        // Points on the two edges at the same t.
        auto bez = [](double t, double a, double b, double c, double d) {
            const double u = 1 - t;
            return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
        };
        const double lx = bez(t, 250, 300, 330, 560), ly = bez(t, h + 10, 900, 500, 210);
        // Same right edge as in the outline, but listed from the foot up so that t matches the
        // left edge. Both lists must follow any change to the trunk's curves.
        const double rx = bez(t, 330, 360, 380, 590), ry = bez(t, h + 10, 900, 520, 230);
        cairo_move_to(cr, lx, ly);
        cairo_curve_to(cr, lx + 10, ly + 8, rx - 10, ry + 8, rx, ry);
    }
    cairo_stroke(cr);
    // Fronds spread from the crown.
    const double crown[][3] = {{-2.9, 420, 0.55}, {-2.3, 380, 0.35}, {-1.6, 300, 0.1},
                               {-0.9, 400, 0.35}, {-0.3, 460, 0.55}, {0.4, 380, 0.7},
                               {2.5, 360, -0.6}, {-3.6, 330, -0.5}};
    // The droop acts along the turned y axis, so its sign has to be chosen with the angle: at 2.5
    // that axis points up, and the negative droop bends the tip down.
    for (const auto& f : crown) frond(cr, 575, 215, f[0], f[1], f[2]);
    // Coconuts.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 560 + i * 22, 240 + (i % 2) * 12, 17, 0, 2 * M_PI);
        setHex(cr, 0x5a3d1c);
        cairo_fill(cr);
    }

    // A rope hammock slung between the palm and a post to its left.
    cairo_save(cr);
    cairo_rectangle(cr, 30, 600, 18, 320);
    setHex(cr, 0x6b4f33);
    cairo_fill(cr);
    setHex(cr, 0xf3ead8);
    cairo_set_line_width(cr, 2.5);
    const double ax = 335, ay = 690, bx = 40, by = 640;
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0;
        const double topX = mix(ax, bx, t), topY = mix(ay, by, t) + 20 * std::sin(M_PI * t);
        const double sag = 120 * std::sin(M_PI * t);
        cairo_move_to(cr, ax, ay);
        // Each cord fans out from the palm end to the hammock's lower edge; at t = 0.5 it ends at
        // (187.5, 805).
        cairo_curve_to(cr, topX, topY, topX, topY + sag, topX, topY + sag);
    }
    cairo_stroke(cr);
    // Lengthwise ropes share both ends, where the sine is zero, and hang deeper as f grows; at f =
    // 1 the rope passes through the cords' ends.
    for (int k = 1; k <= 6; ++k) {
        const double f = k / 6.0;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const double x = mix(ax, bx, t), y = mix(ay, by, t) + 20 * std::sin(M_PI * t) +
                                                     120 * f * std::sin(M_PI * t);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
    }
    cairo_set_source_rgb(cr, 0.85, 0.30, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace rebus::pictures
