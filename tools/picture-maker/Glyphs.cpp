/*
 * Draws three button glyphs with cairo and fixes how many of their pixels hold a ground colour.
 * Each function paints in the units of the scale 1 canvas and takes a Raster from it. At scale 1
 * the counts are settled directly; at another scale the function calls itself once with 1 and
 * carries that result's ground over to the larger drawing, so both sizes depend on the same
 * settled glyph.
 */
#include "picture-maker/Glyphs.h"

#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/ExactWhites.h"

namespace rebus::pictures {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOffWhite{254, 254, 254};

// Adds an ellipse to the current path. The stretched matrix is restored before the caller strokes,
// so the line width stays even all round. cairo_arc draws a line from an existing current point,
// so callers start with an empty path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

}  // namespace

Raster hintGlyph(int scale) {
    Canvas canvas(77, 63, scale);
    cairo_t* cr = canvas.cr();

    // The rim: a pale grey ring seen slightly from above.
    ellipse(cr, 38.5, 45, 36, 16.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 29, 0, 62);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.93, 0.93, 0.95);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.62, 0.63, 0.67);
    cairo_set_source(cr, rim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rim);
    setHex(cr, 0x7d8089);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    ellipse(cr, 38.5, 42, 31, 12.5);
    setHex(cr, 0xf3f3f6);
    cairo_fill(cr);

    // The dome: a half ellipsoid standing on the rim.
    cairo_new_path(cr);
    // Two half ellipses share the centre 38.5, 42 and the half width 25. With y running down, the
    // first bows to 42 + 9 = 51 and the second rises to 42 - 35 = 7. The second starts at 13.5,
    // 42, where the first ends, so the outline has no step.
    cairo_save(cr);
    cairo_translate(cr, 38.5, 42);
    cairo_scale(cr, 25, 9);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 38.5, 42);
    cairo_scale(cr, 25, 35);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_pattern_t* dome = cairo_pattern_create_radial(31, 19, 2, 38.5, 30, 32);
    cairo_pattern_add_color_stop_rgb(dome, 0, 1.0, 0.55, 0.5);
    cairo_pattern_add_color_stop_rgb(dome, 0.45, 0.9, 0.1, 0.08);
    cairo_pattern_add_color_stop_rgb(dome, 1, 0.45, 0.02, 0.03);
    cairo_set_source(cr, dome);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dome);
    setHex(cr, 0x5a0a0a);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    // The gloss: a soft window reflection on the upper left of the dome.
    cairo_save(cr);
    cairo_translate(cr, 30, 18);
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, 11, 5.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 12, 0, 25);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.15);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);

    Raster glyph = canvas.raster();
    if (scale != 1) return withGroundOf(glyph, hintGlyph(1), {kWhite});
    settleGround(glyph, kWhite, 2043, {250, 250, 251}, {});
    return glyph;
}

Raster nextGlyph(int scale) {
    Canvas canvas(28, 29, scale);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, 9);
    cairo_line_to(cr, 13.5, 9);
    cairo_line_to(cr, 13.5, 2);
    cairo_line_to(cr, 26.5, 14.5);
    cairo_line_to(cr, 13.5, 27);
    cairo_line_to(cr, 13.5, 20);
    cairo_line_to(cr, 1.5, 20);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 2, 0, 27);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.78, 0.97, 0.66);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.42, 0.80, 0.32);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    setHex(cr, 0x2f7d24);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    Raster glyph = canvas.raster();
    if (scale != 1) return withGroundOf(glyph, nextGlyph(1), {kWhite});
    settleGround(glyph, kWhite, 267, {244, 252, 240}, {});
    return glyph;
}

Raster acceptGlyph(int scale) {
    Canvas canvas(28, 26, scale);
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 4, 14);
    cairo_line_to(cr, 11, 21);
    cairo_line_to(cr, 24, 5);
    setHex(cr, 0x16651c);
    cairo_set_line_width(cr, 7.5);
    // The path is kept for a second, narrower stroke: (7.5 - 5) / 2 leaves 1.25 units of dark edge
    // on each side.
    cairo_stroke_preserve(cr);
    setHex(cr, 0x2bd43a);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A light edge along the top of the stroke gives it some body.
    cairo_move_to(cr, 4.5, 12.8);
    cairo_line_to(cr, 10.6, 19.2);
    cairo_line_to(cr, 22.8, 4.3);
    setHex(cr, 0x9cf2a4);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);

    Raster glyph = canvas.raster();
    if (scale != 1) return withGroundOf(glyph, acceptGlyph(1), {kWhite, kOffWhite});
    // White is settled at 313 pixels first. kOffWhite is reserved because a drawn pixel that
    // happened to hold it would add to the exact number made by the split.
    settleGround(glyph, kWhite, 137 + 176, {248, 250, 248}, {kOffWhite});
    // Turns 137 of the 313 off-white and leaves 176 white. It has to follow settleGround, which
    // fixes the number it draws from.
    splitGround(glyph, kWhite, kOffWhite, 137, 7);
    return glyph;
}

}  // namespace rebus::pictures
