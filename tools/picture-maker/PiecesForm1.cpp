// Лимон: raspberries (малина) and an open umbrella (зонт).

#include <algorithm>
#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Pieces.h"

namespace rebus::pictures {

namespace {

// One raspberry hanging from its top, centre of the top at cx, cy: rows of
// round drupelets over a dark core, then a green star of sepals.
void berry(cairo_t* cr, double cx, double cy, double width, double length, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);

    // Dark core so that the gaps between drupelets read as shadow.
    cairo_new_path(cr);
    cairo_move_to(cr, -width * 0.5, length * 0.12);
    cairo_curve_to(cr, -width * 0.55, length * 0.7, -width * 0.2, length, 0, length);
    cairo_curve_to(cr, width * 0.2, length, width * 0.55, length * 0.7, width * 0.5, length * 0.12);
    cairo_curve_to(cr, width * 0.3, -length * 0.05, -width * 0.3, -length * 0.05, -width * 0.5,
                   length * 0.12);
    setHex(cr, 0x6d0a1e);
    cairo_fill(cr);

    const double d = width * 0.13;  // drupelet radius
    const int rows = 6;
    for (int j = 0; j < rows; ++j) {
        const double t = (j + 0.5) / rows;
        const double yy = length * (0.06 + 0.86 * t);
        // The sine's argument runs from about 0.19π to 0.93π, so it stays positive and the square
        // root is defined. The last factor narrows the berry further toward its tip.
        const double half = width * 0.5 * std::sqrt(std::sin(M_PI * (0.12 + 0.88 * t))) *
                            (1.0 - 0.18 * t);
        // Allows about 1.75 radii of row per drupelet. With a width of 44, d is 5.72: the first
        // row has half 16.4 and gets 3, the last has half 8.8 and gets 2. The floor of 2 keeps
        // count - 1 from being zero in the spacing below.
        const int count = std::max(2, int(std::round(half * 2 / (d * 1.75))));
        for (int i = 0; i < count; ++i) {
            const double u = count == 1 ? 0.5 : double(i) / (count - 1);
            // The end drupelets are centred 0.8 of a radius inside the row's edge. Odd rows shift
            // right by 0.4 of a radius to stagger the rows, which still leaves 0.4 of a radius on
            // that side.
            const double xx = -half + d * 0.8 + u * (2 * half - 1.6 * d) + (j % 2 ? d * 0.4 : 0);
            const double edge = std::abs(xx) / (half + 1e-6);
            const double r = d * (1.0 - 0.25 * edge * edge);
            cairo_pattern_t* g = cairo_pattern_create_radial(xx - r * 0.35, yy - r * 0.4, r * 0.1,
                                                             xx, yy, r);
            cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.62, 0.70);
            cairo_pattern_add_color_stop_rgb(g, 0.35, 0.90, 0.12, 0.27);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.02, 0.14);
            cairo_set_source(cr, g);
            cairo_arc(cr, xx, yy, r, 0, 2 * M_PI);
            cairo_fill(cr);
            // The context holds its own reference to its source, so this one can go after the
            // fill. Keeping it would leak one gradient per drupelet.
            cairo_pattern_destroy(g);
            // A tiny glint on each drupelet.
            setHex(cr, 0xffffff, 0.75);
            cairo_arc(cr, xx - r * 0.35, yy - r * 0.38, r * 0.18, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }

    // Sepals.
    for (int k = 0; k < 5; ++k) {
        // The angles step from 0.15π to 0.85π, fanning the sepals from right to left. At k = 2 the
        // cosine is zero and the sepal points straight down, because y grows downward.
        const double a = M_PI * (0.15 + 0.175 * k);
        drawLeaf(cr, 0, -length * 0.02, std::cos(a) * width * 0.42 * (k % 2 ? 1.0 : 0.8),
                 -length * 0.02 + std::sin(a) * width * 0.22 - width * 0.05, width * 0.12,
                 0x7cc14a, 0x2f6b1d);
    }
    cairo_restore(cr);
}

}  // namespace

// Works in a space 120 by 130 units that is stretched to the box, so a box of another shape also
// distorts the berries and the line widths. Leaves, sprig and fruit are painted in that order,
// each over the one before.
void drawRaspberries(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 120.0, h / 130.0);

    // Leaves behind the fruit.
    drawLeaf(cr, 58, 22, 8, 40, 24, 0x8fd15c, 0x2e6e1f);
    drawLeaf(cr, 62, 20, 112, 30, 22, 0x7cc44d, 0x2a651c);
    drawLeaf(cr, 60, 16, 78, -2 + 4, 14, 0x9ad866, 0x357a24);

    // The sprig.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setHex(cr, 0x5b7d2a);
    cairo_set_line_width(cr, 3.2);
    cairo_move_to(cr, 60, 8);
    // Both strands share one path and one stroke. They end at (36, 50) and (84, 52), two units
    // above the tops given to berry, so a berry and its strand have to move together.
    cairo_curve_to(cr, 58, 24, 44, 34, 36, 50);
    cairo_move_to(cr, 59, 22);
    cairo_curve_to(cr, 66, 32, 78, 40, 84, 52);
    cairo_stroke(cr);

    berry(cr, 36, 52, 44, 60, 0.18);
    berry(cr, 84, 54, 42, 58, -0.15);
    cairo_restore(cr);
}

void drawUmbrella(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 160.0, h / 130.0);

    const double cx = 80, top = 10, base = 62, half = 76;
    constexpr int kPanels = 6;
    auto tipX = [&](int i) { return cx - half + 2 * half * i / double(kPanels); };
    auto tipY = [&](int i) {
        const double u = (tipX(i) - cx) / half;
        // Here u runs from -1 to 1 across the canopy, so the outer tips lie at 62 and the middle
        // one at 56, which lifts the hem toward the shaft.
        return base - 6 * (1 - u * u);
    };

    // Shaft first: the canopy hides its top.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setHex(cr, 0x6b6e76);
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, cx, top + 4);
    cairo_line_to(cr, cx, 110);
    cairo_stroke(cr);
    // The hooked handle.
    setHex(cr, 0x7a4a22);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, cx, 100);
    cairo_line_to(cr, cx, 114);
    cairo_arc_negative(cr, cx - 11, 114, 11, 0, M_PI);
    cairo_stroke(cr);
    setHex(cr, 0xb07a45);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx - 1.5, 102);
    cairo_line_to(cr, cx - 1.5, 114);
    cairo_stroke(cr);

    // Canopy panels, alternately lit and shaded.
    for (int i = 0; i < kPanels; ++i) {
        const double x0 = tipX(i), y0 = tipY(i), x1 = tipX(i + 1), y1 = tipY(i + 1);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, top);
        const double bend0 = (x0 - cx) * 0.85, bend1 = (x1 - cx) * 0.85;
        // A panel's right edge retraces the left edge of the next one, since bend1 here equals
        // bend0 there. The control points of the first and third curves must therefore change
        // together, or gaps open between the panels.
        cairo_curve_to(cr, cx + bend0 * 0.6, top, cx + bend0, top + 18, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 - 9, x0 + (x1 - x0) * 0.7, y1 - 9, x1, y1);
        cairo_curve_to(cr, cx + bend1, top + 18, cx + bend1 * 0.6, top, cx, top);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, base);
        if (i % 2 == 0) {
            cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.45);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.78, 0.05);
        } else {
            cairo_pattern_add_color_stop_rgb(g, 0, 0.99, 0.85, 0.25);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.62, 0.02);
        }
        cairo_set_source(cr, g);
        // The path is kept so that the outline below follows the same shape. The gradient can be
        // released first, as the context still refers to it until the source changes.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setHex(cr, 0xa86f00);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // Rib tips and the ferrule on top.
    setHex(cr, 0x5d5f66);
    for (int i = 0; i <= kPanels; ++i) {
        cairo_arc(cr, tipX(i), tipY(i), 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top - 7);
    cairo_stroke(cr);
    // A sheen across the upper canopy.
    cairo_new_path(cr);
    ellipsePath(cr, cx - 24, top + 16, 26, 6, -0.25);
    setHex(cr, 0xffffff, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace rebus::pictures
