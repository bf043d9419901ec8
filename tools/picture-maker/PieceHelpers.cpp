/*
 * Shared path and leaf helpers for the rebus pieces. The first two only add a closed subpath,
 * leaving fill and stroke to the caller, while drawLeaf paints and uses up its path.
 */
#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Pieces.h"

namespace rebus::pictures {

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Without a new subpath, cairo_arc would draw a line from the previous point to this ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The radius must not exceed half the shorter side, or the corner arcs overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void drawLeaf(cairo_t* cr, double bx, double by, double tx, double ty, double width,
              unsigned light, unsigned dark) {
    const double dx = tx - bx, dy = ty - by;
    const double len = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // From here x runs from base to tip and y across the leaf, so the shading turns with it.
    cairo_rotate(cr, std::atan2(dy, dx));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    // The control points lie beyond the outline: halfway along, the curve reaches about 0.51 of
    // width, so the leaf is roughly width across.
    cairo_curve_to(cr, len * 0.25, -width * 0.75, len * 0.7, -width * 0.6, len, 0);
    cairo_curve_to(cr, len * 0.7, width * 0.6, len * 0.25, width * 0.75, 0, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, ((light >> 16) & 255) / 255.0,
                                     ((light >> 8) & 255) / 255.0, (light & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((dark >> 16) & 255) / 255.0,
                                     ((dark >> 8) & 255) / 255.0, (dark & 255) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setHex(cr, dark);
    cairo_set_line_width(cr, std::max(0.8, width * 0.05));
    cairo_stroke(cr);
    // Midrib and side veins.
    setHex(cr, dark, 0.8);
    cairo_set_line_width(cr, std::max(0.6, width * 0.04));
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width * 0.05, len * 0.6, 0, len * 0.95, 0);
    for (int i = 1; i <= 4; ++i) {
        // Vein pairs shorten towards the tip: the first ends at 0.33 of the length and 0.27 of
        // width, the fourth at 0.87 and 0.13.
        const double t = len * (0.15 + 0.18 * i);
        cairo_move_to(cr, t - len * 0.12, 0);
        cairo_line_to(cr, t, -width * 0.32 * (1 - 0.15 * i));
        cairo_move_to(cr, t - len * 0.12, 0);
        cairo_line_to(cr, t, width * 0.32 * (1 - 0.15 * i));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace rebus::pictures
