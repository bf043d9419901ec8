// Движение: the numeral two (два), a hedgehog (ёж), a shadow (тень).

#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Noise.h"
#include "picture-maker/Pieces.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

void drawNumeralTwo(cairo_t* cr, double x, double y, double w, double h) {
    // The type size depends on h alone; w serves only to centre the digit, so a narrow box does
    // not shrink it.
    const double px = h * 1.25;
    const double cx = x + w / 2, cy = y + h / 2;
    // The shadow is the same digit moved by 3 units both ways. It is filled first, which also
    // empties the path before the digit itself is laid down.
    textPathCentred(cr, "2", kSerifFace, px, cx + 3, cy + 3);
    setHex(cr, 0x000000, 0.18);
    cairo_fill(cr);
    const InkBox box = textPathCentred(cr, "2", kSerifFace, px, cx, cy);
    // The gradient spans the measured ink of the digit, not the box, so both end colours fall at
    // the digit's own top and bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.25, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.04, 0.04);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setHex(cr, 0x6e0505);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawHedgehogOnTowel(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // A folded blue towel with a woven border.
    const double ty = y + h * 0.42;
    // The towel starts 42% of the way down and its height is what remains, so its lower edge meets
    // the bottom of the box: with y = 0 and h = 100 it runs from 42 to 100.
    roundedRect(cr, x, ty, w, h - (ty - y), 8);
    cairo_pattern_t* towel = cairo_pattern_create_linear(0, ty, 0, y + h);
    cairo_pattern_add_color_stop_rgb(towel, 0, 0.45, 0.68, 0.95);
    cairo_pattern_add_color_stop_rgb(towel, 1, 0.16, 0.40, 0.78);
    cairo_set_source(cr, towel);
    cairo_fill(cr);
    cairo_pattern_destroy(towel);
    cairo_save(cr);
    // The same rounded shape returns as a clip, keeping the weave and the border bands inside the
    // corners. It is lifted before the hedgehog is drawn, since the animal rises above the towel.
    roundedRect(cr, x, ty, w, h - (ty - y), 8);
    cairo_clip(cr);
    setHex(cr, 0xffffff, 0.18);
    cairo_set_line_width(cr, 1);
    for (double yy = ty + 3; yy < y + h; yy += 4) {
        cairo_move_to(cr, x, yy);
        cairo_line_to(cr, x + w, yy);
    }
    cairo_stroke(cr);
    setHex(cr, 0xe8f1ff);
    cairo_rectangle(cr, x, y + h - 16, w, 4);
    cairo_rectangle(cr, x, y + h - 9, w, 2);
    cairo_fill(cr);
    cairo_restore(cr);

    drawEmoji(cr, "🦔", x + w * 0.5, y + h * 0.44, w * 0.82);
    cairo_restore(cr);
}

void drawShadowOnGrass(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 6);
    cairo_clip(cr);
    // Dry grass: warm straw colours with short strokes.
    cairo_pattern_t* ground = cairo_pattern_create_linear(x, y, x + w, y + h);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.86, 0.76, 0.50);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.70, 0.58, 0.34);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    Dice dice(33);
    cairo_set_line_width(cr, 1);
    // Every blade has its own colour, so each needs its own stroke. One tone drives all three
    // channels together, from (0.55, 0.45, 0.22) at 0 to (0.95, 0.80, 0.42) at 1, which varies the
    // brightness within the straw range.
    for (int i = 0; i < 900; ++i) {
        const double gx = x + dice.unit() * w, gy = y + dice.unit() * h;
        const double len = 4 + dice.unit() * 7, lean = dice.range(-0.5, 0.5);
        const double tone = dice.unit();
        cairo_set_source_rgba(cr, 0.55 + 0.4 * tone, 0.45 + 0.35 * tone, 0.22 + 0.2 * tone, 0.7);
        cairo_move_to(cr, gx, gy);
        cairo_line_to(cr, gx + lean * len, gy - len);
        cairo_stroke(cr);
    }

    // The shadow of a person: one arm raised and waving, the other holding
    // a camera up to the face; long legs stretched by the low sun.
    cairo_save(cr);
    // The origin moves to the middle of the box, so the figure's coordinates run from -88 to 88
    // across and -69 to 69 down. The legs, with their round ends, reach 71 and are trimmed by the
    // clip.
    cairo_translate(cr, x + w * 0.5, y + h * 0.5);
    cairo_scale(cr, w / 176.0, h / 138.0);
    cairo_set_source_rgba(cr, 0.16, 0.13, 0.10, 0.78);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The figure is built in solid black on a separate layer and made translucent only when the
    // layer is painted. Drawing the parts translucent one by one would leave darker patches where
    // the limbs overlap the body.
    cairo_push_group(cr);
    setHex(cr, 0x000000);
    // Head.
    cairo_new_path(cr);
    ellipsePath(cr, -4, -46, 10, 11.5);
    cairo_fill(cr);
    // Body.
    cairo_move_to(cr, -15, -32);
    cairo_curve_to(cr, -20, -10, -18, 10, -14, 18);
    cairo_line_to(cr, 10, 18);
    cairo_curve_to(cr, 13, 10, 14, -10, 8, -32);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Legs.
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, -9, 14);
    cairo_line_to(cr, -20, 66);
    cairo_move_to(cr, 5, 14);
    cairo_line_to(cr, 14, 66);
    cairo_stroke(cr);
    // Waving arm, raised to the upper left, with an open hand.
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, -13, -28);
    cairo_line_to(cr, -34, -40);
    cairo_line_to(cr, -42, -62);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    for (int f = 0; f < 4; ++f) {
        // Straight up is -π/2 here. The four fingers lean from it by -0.55, -0.23, 0.09 and 0.41
        // radians, and the thumb is added separately below.
        const double a = -M_PI / 2 - 0.55 + 0.32 * f;
        cairo_move_to(cr, -42, -62);
        cairo_line_to(cr, -42 + std::cos(a) * 11, -62 + std::sin(a) * 11);
    }
    cairo_move_to(cr, -42, -62);
    cairo_line_to(cr, -33, -66);
    cairo_stroke(cr);
    // Arm bent up to the camera held at the face.
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 7, -28);
    cairo_line_to(cr, 24, -30);
    cairo_line_to(cr, 16, -44);
    cairo_stroke(cr);
    cairo_rectangle(cr, 6, -52, 18, 12);
    cairo_fill(cr);
    cairo_rectangle(cr, 24, -49, 5, 6);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.74);
    cairo_restore(cr);
    cairo_restore(cr);

    // The border is drawn once the clip is gone, and its half-unit inset keeps the whole line
    // within the box.
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
    setHex(cr, 0x8c7a52);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace rebus::pictures
