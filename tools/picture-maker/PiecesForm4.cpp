// Витамины: a fork (вилка), cotton candy (вата), the minus dash (минус).

#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Noise.h"
#include "picture-maker/Pieces.h"
#include "picture-maker/RebusMarks.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

// The fork is laid out 70 units wide about its centre line and 146 high. The tilt comes after the
// scale, so it turns the fork in these units, clockwise about the top centre, and the foot of the
// handle swings about 17 units to the left.
void drawFork(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y);
    cairo_scale(cr, w / 70.0, h / 146.0);
    cairo_rotate(cr, 0.12);
    // Outline of a table fork, head up: four tines, a neck, a long handle.
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 2);
    cairo_line_to(cr, -16, 36);
    cairo_curve_to(cr, -16, 48, -6, 52, -4, 60);
    cairo_line_to(cr, -6, 132);
    cairo_curve_to(cr, -6, 142, 6, 142, 6, 132);
    cairo_line_to(cr, 4, 60);
    cairo_curve_to(cr, 6, 52, 16, 48, 16, 36);
    cairo_line_to(cr, 16, 2);
    cairo_line_to(cr, 12.5, 2);
    cairo_line_to(cr, 12.5, 30);
    cairo_line_to(cr, 9.5, 30);
    cairo_line_to(cr, 9.5, 2);
    // The outline is one closed contour that returns along the head and dips into each slot. These
    // two passes cut the inner slots, from 5.5 to 2.5 and from -2.5 to -5.5, each 28 deep like the
    // outer ones.
    for (int t = 0; t < 2; ++t) {
        const double x0 = t == 0 ? 5.5 : -2.5;
        cairo_line_to(cr, x0, 2);
        cairo_line_to(cr, x0, 30);
        cairo_line_to(cr, x0 - 3, 30);
        cairo_line_to(cr, x0 - 3, 2);
    }
    cairo_line_to(cr, -9.5, 2);
    cairo_line_to(cr, -9.5, 30);
    cairo_line_to(cr, -12.5, 30);
    cairo_line_to(cr, -12.5, 2);
    cairo_close_path(cr);
    // The shading spans the full head. The handle, at most 6 either side of the centre, gets only
    // the stretch from about 0.31 to 0.69, which includes the brightest stop.
    cairo_pattern_t* steel = cairo_pattern_create_linear(-16, 0, 16, 0);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.55, 0.58, 0.63);
    cairo_pattern_add_color_stop_rgb(steel, 0.35, 0.96, 0.97, 0.99);
    cairo_pattern_add_color_stop_rgb(steel, 0.6, 0.72, 0.75, 0.80);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.45, 0.48, 0.54);
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    setHex(cr, 0x464a54);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Highlight down the handle.
    setHex(cr, 0xffffff, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, -1.5, 66);
    cairo_line_to(cr, -2.5, 130);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawChildWithCottonCandy(cairo_t* cr, double x, double y, double w, double h) {
    // A big pink cloud of candy on a stick, held up by the child in front.
    cairo_save(cr);
    setHex(cr, 0xd8b27a);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + w * 0.5, y + h * 0.8);
    // The upper end of the stick lies inside the candy, so the puffs painted next hide it.
    cairo_line_to(cr, x + w * 0.7, y + h * 0.36);
    cairo_stroke(cr);
    // Candy floss: overlapping puffs, deeper pink underneath.
    Dice dice(77);
    const double cx = x + w * 0.72, cy = y + h * 0.3, r = h * 0.3;
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 22; ++i) {
            const double a = dice.unit() * 2 * M_PI;
            // With evenly spread draws, the square root scatters the puffs evenly over the disc
            // instead of crowding the middle: a draw of 0.25 lands at half the radius, which
            // encloses a quarter of the area. The three layers shrink to 1, 0.75 and 0.5 of r.
            const double d = std::sqrt(dice.unit()) * r * (1.0 - 0.25 * layer);
            const double px = cx + std::cos(a) * d * 1.05, py = cy + std::sin(a) * d * 0.9;
            const double pr = r * (0.28 + 0.12 * dice.unit());
            cairo_pattern_t* g = cairo_pattern_create_radial(px - pr * 0.3, py - pr * 0.3,
                                                             pr * 0.1, px, py, pr);
            // Only green is raised, by 0, 0.08 and 0.16, so the later, tighter layers are paler.
            // The last centre comes to 1.02, which cairo clamps to 1.
            const double lift = 0.08 * layer;
            cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.86 + lift, 0.93, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.96, 0.52 + lift, 0.74, 0.85);
            cairo_set_source(cr, g);
            cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
    // Fine wisps at the edge.
    setHex(cr, 0xf27fb8, 0.6);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 30; ++i) {
        const double a = dice.unit() * 2 * M_PI;
        const double px = cx + std::cos(a) * r * 1.05, py = cy + std::sin(a) * r * 0.9;
        // Each wisp is an arc of 2 radians, about 115 degrees, centred on the cloud's rim. It uses
        // the same 1.05 and 0.9 stretch as the puffs, so the two shapes need to change together.
        cairo_arc(cr, px, py, 3 + dice.unit() * 3, a, a + 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    drawEmoji(cr, "🧒", x + w * 0.3, y + h * 0.62, h * 0.76);
}

void drawDash(cairo_t* cr, double x, double y, double w, double h) {
    // The type size follows h alone, and w only sets the centre.
    fillTextCentred(cr, "«—»", kCaptionFace, h * 1.1, x + w / 2, y + h / 2, kInk);
}

}  // namespace rebus::pictures
