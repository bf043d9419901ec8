// Отдых: a cat (кот), a cut melon (дыня), dark bread (хлеб).

#include <algorithm>
#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Noise.h"
#include "picture-maker/Pieces.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

namespace {

// Turns a colour into a slightly bluish grey of similar lightness. The weights add up to 1, so
// with channels up to 255 l stays within 0 to 1 and v within 0.12 to 0.92. Black therefore becomes
// dark grey, and the boosted blue peaks at about 0.96, below full.
Rgb greyFur(Rgb c) {
    const double l = (0.35 * c.r + 0.5 * c.g + 0.15 * c.b) / 255.0;
    const double v = 0.12 + 0.8 * l;
    return rgbOf(v * 0.97, v * 0.99, v * 1.04);
}

// A slice of rye: dark crust round a brown, holey crumb.
void breadSlice(cairo_t* cr, double cx, double cy, double w, double h, double tilt, int seed) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // Replaces the current path with the slice's outline and paints nothing, so the caller decides
    // whether to fill or clip. The inset pulls in the sides, the base and the top curve, while the
    // shoulders stay at -0.15 of the height.
    auto outline = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, -w / 2 + inset, h / 2 - inset);
        cairo_line_to(cr, -w / 2 + inset, -h * 0.15);
        cairo_curve_to(cr, -w / 2 + inset, -h / 2 + inset, w / 2 - inset, -h / 2 + inset,
                       w / 2 - inset, -h * 0.15);
        cairo_line_to(cr, w / 2 - inset, h / 2 - inset);
        cairo_close_path(cr);
    };
    outline(0);
    setHex(cr, 0x3a2212);
    cairo_fill(cr);
    // Painting the crumb over the full crust leaves a dark border 0.07 of the width: 2.66 units on
    // a slice 38 wide.
    outline(w * 0.07);
    setHex(cr, 0x7a5334);
    cairo_fill(cr);
    Dice dice(seed);
    cairo_save(cr);
    // The fill cleared the crumb's path, so it is rebuilt as a clip. The specks are scattered over
    // the whole bounding box and would otherwise land on the crust or outside the slice.
    outline(w * 0.07);
    cairo_clip(cr);
    for (int i = 0; i < 40; ++i) {
        cairo_new_path(cr);
        ellipsePath(cr, dice.range(-w / 2, w / 2), dice.range(-h / 2, h / 2), 0.8 + dice.unit() * 1.6,
                    0.6 + dice.unit(), dice.unit() * 3);
        // Every third speck is light, 14 of the 40, and the rest are dark.
        setHex(cr, i % 3 ? 0x5a3a22 : 0x94704c);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

}  // namespace

void drawCatOnCloth(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // Blue cloth spread out, with soft folds.
    const double top = y + h * 0.62;
    cairo_move_to(cr, x, top + 6);
    cairo_curve_to(cr, x + w * 0.3, top - 4, x + w * 0.6, top + 8, x + w, top);
    cairo_line_to(cr, x + w - 6, y + h);
    cairo_curve_to(cr, x + w * 0.6, y + h - 6, x + w * 0.3, y + h + 2, x + 4, y + h - 4);
    cairo_close_path(cr);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(x, top, x + w * 0.3, y + h);
    cairo_pattern_add_color_stop_rgb(cloth, 0, 0.30, 0.52, 0.90);
    cairo_pattern_add_color_stop_rgb(cloth, 0.5, 0.20, 0.40, 0.80);
    cairo_pattern_add_color_stop_rgb(cloth, 1, 0.10, 0.26, 0.62);
    cairo_set_source(cr, cloth);
    cairo_fill(cr);
    cairo_pattern_destroy(cloth);
    setHex(cr, 0x9cc0ff, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x + w * 0.15, top + 10);
    cairo_curve_to(cr, x + w * 0.2, top + 25, x + w * 0.1, top + 35, x + w * 0.18, y + h - 4);
    cairo_move_to(cr, x + w * 0.8, top + 6);
    cairo_curve_to(cr, x + w * 0.75, top + 25, x + w * 0.85, top + 35, x + w * 0.78, y + h - 4);
    cairo_stroke(cr);

    // The smaller of the two limits decides the size, so the cat suits both wide and tall boxes:
    // at 200 by 120 the choice is between 140 and 114, and 114 wins. It is painted after the
    // cloth, so it appears to sit on it.
    drawEmoji(cr, "🐈", x + w * 0.5, y + h * 0.5, std::min(w * 0.7, h * 0.95), greyFur);
    cairo_restore(cr);
}

void drawCutMelon(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // The whole melon is placed in the caller's coordinates, so it must be drawn before the origin
    // moves to the slice.
    drawEmoji(cr, "🍈", x + w * 0.36, y + h * 0.46, h * 0.8);
    // A slice cut from it, lying in front: pale orange flesh, seeds along
    // the inner edge, a green-and-yellow rind.
    cairo_translate(cr, x + w * 0.64, y + h * 0.78);
    cairo_rotate(cr, -0.18);
    const double r = w * 0.32;
    cairo_new_path(cr);
    // The slice is the band between two arcs with different centres. In the middle the outer arc
    // reaches 0.45r and the inner one 0.05r, so the band is 0.4r thick there and thins toward the
    // ends. The second arc runs backward to close the shape.
    cairo_arc(cr, 0, -r * 0.55, r, M_PI * 0.18, M_PI * 0.82);
    cairo_arc_negative(cr, 0, -r * 0.9, r * 0.95, M_PI * 0.78, M_PI * 0.22);
    cairo_close_path(cr);
    setHex(cr, 0x6d9a2c);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The flesh shares the rind's inner arc but has an outer radius of 0.93r, so the rind shows
    // only along the outside, 0.07r thick at the middle.
    cairo_arc(cr, 0, -r * 0.55, r * 0.93, M_PI * 0.2, M_PI * 0.8);
    cairo_arc_negative(cr, 0, -r * 0.9, r * 0.95, M_PI * 0.78, M_PI * 0.22);
    cairo_close_path(cr);
    cairo_pattern_t* flesh = cairo_pattern_create_linear(0, 0, 0, r * 0.4);
    cairo_pattern_add_color_stop_rgb(flesh, 0, 1.0, 0.86, 0.55);
    cairo_pattern_add_color_stop_rgb(flesh, 1, 0.98, 0.66, 0.30);
    cairo_set_source(cr, flesh);
    cairo_fill(cr);
    cairo_pattern_destroy(flesh);
    for (int i = 0; i < 7; ++i) {
        // The seeds follow the inner arc from 0.3π to 0.69π, and the extra 2.5 units push them
        // down off the edge into the flesh.
        const double a = M_PI * (0.3 + 0.065 * i);
        cairo_new_path(cr);
        ellipsePath(cr, std::cos(a) * r * 0.95, -r * 0.9 + std::sin(a) * r * 0.95 + 2.5, 2.4, 1.2, a);
        setHex(cr, 0xf3e2b0);
        cairo_fill_preserve(cr);
        setHex(cr, 0xb99a5a);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawDarkBread(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 184.0, h / 124.0);
    // Two brick loaves of rye, their baked tops bulging over the sides.
    auto loaf = [&](double lx, double ly, double lw, double lh) {
        cairo_new_path(cr);
        // The sides begin at 0.3 of the loaf's height, above the dome's lower edge at 0.36, so the
        // dome painted afterwards covers the seam.
        cairo_move_to(cr, lx + 2, ly + lh * 0.3);
        cairo_line_to(cr, lx + 4, ly + lh - 6);
        cairo_curve_to(cr, lx + 4, ly + lh, lx + 8, ly + lh, lx + 12, ly + lh);
        cairo_line_to(cr, lx + lw - 12, ly + lh);
        cairo_curve_to(cr, lx + lw - 8, ly + lh, lx + lw - 4, ly + lh, lx + lw - 4, ly + lh - 6);
        cairo_line_to(cr, lx + lw - 2, ly + lh * 0.3);
        cairo_close_path(cr);
        cairo_pattern_t* side = cairo_pattern_create_linear(0, ly, 0, ly + lh);
        cairo_pattern_add_color_stop_rgb(side, 0, 0.50, 0.31, 0.16);
        cairo_pattern_add_color_stop_rgb(side, 1, 0.30, 0.17, 0.08);
        cairo_set_source(cr, side);
        cairo_fill(cr);
        cairo_pattern_destroy(side);
        // The domed top.
        cairo_new_path(cr);
        cairo_move_to(cr, lx - 3, ly + lh * 0.36);
        // The control points lie above the loaf, but the curve peaks at lh * (0.25 * 0.36 - 0.75 *
        // 0.12) = 0, exactly level with ly.
        cairo_curve_to(cr, lx - 2, ly - lh * 0.12, lx + lw + 2, ly - lh * 0.12, lx + lw + 3,
                       ly + lh * 0.36);
        cairo_curve_to(cr, lx + lw * 0.7, ly + lh * 0.44, lx + lw * 0.3, ly + lh * 0.44, lx - 3,
                       ly + lh * 0.36);
        cairo_close_path(cr);
        cairo_pattern_t* top = cairo_pattern_create_radial(lx + lw * 0.4, ly + lh * 0.05, 2,
                                                           lx + lw * 0.5, ly + lh * 0.2, lw * 0.6);
        cairo_pattern_add_color_stop_rgb(top, 0, 0.66, 0.43, 0.22);
        cairo_pattern_add_color_stop_rgb(top, 1, 0.33, 0.19, 0.08);
        cairo_set_source(cr, top);
        cairo_fill(cr);
        cairo_pattern_destroy(top);
        // Cracks in the crust.
        setHex(cr, 0x2a1507, 0.8);
        cairo_set_line_width(cr, 1.3);
        // The four cracks fall at the fifths of the length, 21.2 units apart on a loaf 106 long,
        // which leaves both ends bare.
        for (int i = 1; i < 5; ++i) {
            const double cx = lx + lw * i / 5.0;
            cairo_move_to(cr, cx - 6, ly + lh * 0.1);
            cairo_curve_to(cr, cx - 2, ly + lh * 0.2, cx + 2, ly + lh * 0.08, cx + 7, ly + lh * 0.2);
        }
        cairo_stroke(cr);
    };
    // The back loaf comes first; it reaches down to 76, and the front one starts at 54 and covers
    // its lower part.
    loaf(8, 22, 106, 54);
    loaf(24, 54, 112, 62);
    // The front loaf's cut end, seen at a slant.
    cairo_save(cr);
    cairo_translate(cr, 134, 90);
    // Squeezing only x turns the upright slice into an end face seen at an angle. Its 64 units
    // become about 27, straddling the front loaf's end at x = 136, and its height of 62 matches
    // the loaf's.
    cairo_scale(cr, 0.42, 1);
    breadSlice(cr, 0, 0, 64, 62, 0, 2);
    cairo_restore(cr);
    // Slices leaning against it.
    breadSlice(cr, 156, 80, 38, 50, 0.22, 3);
    // Painted last, so it overlaps the slice before it and leans further to the right. Both are
    // drawn after the restore, at their full width.
    breadSlice(cr, 170, 92, 34, 46, 0.38, 4);
    cairo_restore(cr);
}

}  // namespace rebus::pictures
