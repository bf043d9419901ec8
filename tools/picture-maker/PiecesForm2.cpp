// Иммунитет: a winter painting (зима), a sack of flour (мука), a cake (торт).

#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Noise.h"
#include "picture-maker/Pieces.h"

namespace rebus::pictures {

namespace {

// Draws one fir with x as its centre line and base as the foot of its trunk. Every measure is a
// fraction of height, so one routine serves both the far forest and the near trees. The top tier's
// point lies 0.64 + 0.42 = 1.06 of height above base, slightly more than the height asked for.
void fir(cairo_t* cr, double x, double base, double height) {
    const double w = height * 0.42;
    setHex(cr, 0x4a3524);
    cairo_rectangle(cr, x - height * 0.04, base - height * 0.12, height * 0.08, height * 0.12);
    cairo_fill(cr);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at 0.10, 0.37 and 0.64 of the height, with half-widths of 1.0, 0.74 and
        // 0.48 of w. Each is 0.42 tall but only 0.27 above the last, so painting upward lets a
        // tier cover the point of the one below. The lowest also hides the top of the trunk.
        const double tb = base - height * (0.1 + 0.27 * tier);
        const double tw = w * (1.0 - 0.26 * tier);
        const double tt = tb - height * 0.42;
        cairo_move_to(cr, x - tw, tb);
        cairo_line_to(cr, x, tt);
        cairo_line_to(cr, x + tw, tb);
        cairo_close_path(cr);
        setHex(cr, tier % 2 ? 0x1f5a3a : 0x1a4d33);
        cairo_fill(cr);
        // Snow lying on the tier's upper edges.
        cairo_move_to(cr, x - tw * 0.85, tb - height * 0.03);
        cairo_curve_to(cr, x - tw * 0.4, tb - height * 0.12, x + tw * 0.4, tb - height * 0.02,
                       x + tw * 0.85, tb - height * 0.06);
        cairo_line_to(cr, x + tw * 0.7, tb - height * 0.01);
        cairo_curve_to(cr, x + tw * 0.3, tb + height * 0.02, x - tw * 0.3, tb - height * 0.05,
                       x - tw * 0.85, tb - height * 0.03);
        setHex(cr, 0xf4f8ff);
        cairo_fill(cr);
    }
    // The snow cap lies inside the top tier, with its point at 0.92 of the height, so some green
    // still shows above it.
    cairo_move_to(cr, x - w * 0.16, base - height * 0.72);
    cairo_line_to(cr, x, base - height * 0.92);
    cairo_line_to(cr, x + w * 0.16, base - height * 0.72);
    cairo_close_path(cr);
    setHex(cr, 0xf4f8ff);
    cairo_fill(cr);
}

}  // namespace

// Uses the caller's coordinates directly, without scaling. The frame takes a fixed 8 units on each
// side, so w and h must both exceed 16 to leave room for the picture; a box of 200 by 150 leaves
// 184 by 134.
void drawWinterPainting(cairo_t* cr, double x, double y, double w, double h) {
    const double f = 8;  // frame
    cairo_save(cr);
    // Frame with a bevel.
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* frame = cairo_pattern_create_linear(x, y, x + w, y + h);
    cairo_pattern_add_color_stop_rgb(frame, 0, 0.80, 0.60, 0.30);
    cairo_pattern_add_color_stop_rgb(frame, 0.5, 0.62, 0.42, 0.18);
    cairo_pattern_add_color_stop_rgb(frame, 1, 0.45, 0.29, 0.12);
    cairo_set_source(cr, frame);
    cairo_fill(cr);
    cairo_pattern_destroy(frame);
    setHex(cr, 0x3b2610);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    // The half-unit offset centres this line just outside the opening. It covers the last unit of
    // the frame and stops where the picture begins, so the sky painted later does not cut into it.
    cairo_rectangle(cr, x + f - 0.5, y + f - 0.5, w - 2 * f + 1, h - 2 * f + 1);
    cairo_stroke(cr);

    const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
    cairo_rectangle(cr, ix, iy, iw, ih);
    // From here to the final restore all painting is confined to the opening. This lets the sky
    // use a plain paint and lets trees, hills and snowflakes run past the edge without marking the
    // frame.
    cairo_clip(cr);
    // Winter sky.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, iy, 0, iy + ih * 0.55);
    // The gradient ends at 55% of the height and its last colour continues below that, where the
    // hills and the ground then cover it.
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.62, 0.85);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.93, 0.86, 0.90);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // Far hills.
    cairo_move_to(cr, ix, iy + ih * 0.5);
    cairo_curve_to(cr, ix + iw * 0.3, iy + ih * 0.32, ix + iw * 0.6, iy + ih * 0.48, ix + iw,
                   iy + ih * 0.36);
    cairo_line_to(cr, ix + iw, iy + ih);
    cairo_line_to(cr, ix, iy + ih);
    cairo_close_path(cr);
    setHex(cr, 0xc9d8ee);
    cairo_fill(cr);
    // Far forest line.
    for (int i = 0; i < 14; ++i) fir(cr, ix + 6 + i * iw / 13.5, iy + ih * 0.55, ih * 0.2);
    // Snowy ground.
    cairo_move_to(cr, ix, iy + ih * 0.56);
    cairo_curve_to(cr, ix + iw * 0.4, iy + ih * 0.5, ix + iw * 0.7, iy + ih * 0.6, ix + iw,
                   iy + ih * 0.54);
    cairo_line_to(cr, ix + iw, iy + ih);
    cairo_line_to(cr, ix, iy + ih);
    cairo_close_path(cr);
    // The ground goes on after the far firs, whose feet stand at 0.55 of the height. Its edge
    // wavers around that level, so it buries some of the trunks a little.
    cairo_pattern_t* snow = cairo_pattern_create_linear(0, iy + ih * 0.5, 0, iy + ih);
    cairo_pattern_add_color_stop_rgb(snow, 0, 0.97, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(snow, 1, 0.82, 0.88, 0.97);
    cairo_set_source(cr, snow);
    cairo_fill(cr);
    cairo_pattern_destroy(snow);
    // The stream winding toward the viewer.
    cairo_move_to(cr, ix + iw * 0.46, iy + ih * 0.6);
    // The two banks are 0.04 of the width apart at the far end and 0.30 apart at the bottom, and
    // this widening is what gives the stream its depth.
    cairo_curve_to(cr, ix + iw * 0.62, iy + ih * 0.7, ix + iw * 0.3, iy + ih * 0.8, ix + iw * 0.45,
                   iy + ih);
    cairo_line_to(cr, ix + iw * 0.75, iy + ih);
    cairo_curve_to(cr, ix + iw * 0.5, iy + ih * 0.82, ix + iw * 0.7, iy + ih * 0.7, ix + iw * 0.5,
                   iy + ih * 0.6);
    cairo_close_path(cr);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, iy + ih * 0.6, 0, iy + ih);
    cairo_pattern_add_color_stop_rgb(water, 0, 0.35, 0.55, 0.78);
    cairo_pattern_add_color_stop_rgb(water, 1, 0.12, 0.30, 0.55);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    setHex(cr, 0xd8ecff, 0.8);
    cairo_set_line_width(cr, 1.2);
    // The glints lengthen toward the viewer, from 0.06 of the width in the first row to 0.09 in
    // the fourth, in step with the widening stream. All four are gathered into one path and
    // stroked together.
    for (int i = 0; i < 4; ++i) {
        const double yy = iy + ih * (0.7 + 0.07 * i);
        cairo_move_to(cr, ix + iw * (0.48 + 0.01 * i), yy);
        cairo_line_to(cr, ix + iw * (0.54 + 0.02 * i), yy);
    }
    cairo_stroke(cr);
    // Near firs.
    fir(cr, ix + iw * 0.14, iy + ih * 0.95, ih * 0.62);
    fir(cr, ix + iw * 0.28, iy + ih * 0.86, ih * 0.44);
    fir(cr, ix + iw * 0.84, iy + ih * 0.97, ih * 0.66);
    // Falling snow.
    Dice dice(21);
    setHex(cr, 0xffffff, 0.9);
    for (int i = 0; i < 40; ++i) {
        cairo_arc(cr, ix + dice.unit() * iw, iy + dice.unit() * ih * 0.9, 0.8 + dice.unit(), 0,
                  2 * M_PI);
        // Each flake is filled before the next is added. Arcs left in one path would be joined to
        // each other by straight lines.
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Lays the scene out in 180 by 140 units stretched to the box. The parts are painted from back to
// front: sack, weave, rim, flour, grain and scoop, and moving one of these blocks changes what
// covers what.
void drawFlourSack(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 180.0, h / 140.0);

    // Sack body.
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 20, 60, 16, 110, 26, 132);
    cairo_curve_to(cr, 60, 138, 100, 138, 118, 132);
    cairo_curve_to(cr, 126, 108, 124, 60, 112, 30);
    cairo_close_path(cr);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(20, 0, 124, 0);
    cairo_pattern_add_color_stop_rgb(cloth, 0, 0.70, 0.56, 0.36);
    cairo_pattern_add_color_stop_rgb(cloth, 0.4, 0.90, 0.78, 0.56);
    cairo_pattern_add_color_stop_rgb(cloth, 1, 0.66, 0.52, 0.32);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    setHex(cr, 0x6e5330);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Burlap weave.
    cairo_save(cr);
    // The stroke above used up the body's path, so the same outline is built again as a clip. The
    // two copies must stay identical, or the weave spills over the edge of the sack or stops short
    // of it.
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 20, 60, 16, 110, 26, 132);
    cairo_curve_to(cr, 60, 138, 100, 138, 118, 132);
    cairo_curve_to(cr, 126, 108, 124, 60, 112, 30);
    cairo_close_path(cr);
    cairo_clip(cr);
    setHex(cr, 0x8a6c42, 0.35);
    cairo_set_line_width(cr, 0.8);
    // The threads overshoot the sack, reaching y = 147 and x = 129, and the clip trims them. Both
    // directions go into a single stroke, so the translucent colour does not darken where threads
    // cross.
    for (int i = 0; i < 40; ++i) {
        cairo_move_to(cr, 10, 30 + i * 3);
        cairo_line_to(cr, 130, 30 + i * 3);
    }
    for (int i = 0; i < 40; ++i) {
        cairo_move_to(cr, 12 + i * 3, 25);
        cairo_line_to(cr, 12 + i * 3, 140);
    }
    cairo_stroke(cr);
    // Lifts the clip, which would otherwise cut off the rim where it overhangs the sack. It also
    // brings back the 1.6 line width set for the body, and the rim's outline relies on that.
    cairo_restore(cr);
    // Rolled-down rim.
    cairo_new_path(cr);
    ellipsePath(cr, 71, 30, 44, 11);
    setHex(cr, 0xc9ab7a);
    cairo_fill_preserve(cr);
    setHex(cr, 0x6e5330);
    cairo_stroke(cr);
    // Flour heaped in the mouth of the sack.
    cairo_move_to(cr, 32, 31);
    cairo_curve_to(cr, 44, 8, 96, 6, 110, 31);
    cairo_curve_to(cr, 92, 38, 50, 38, 32, 31);
    cairo_close_path(cr);
    // One gradient serves both the heap and the spill, so it is released only after the second
    // fill. The spill lies mostly beyond the outer circle of radius 44, where the last, greyer
    // colour carries on.
    cairo_pattern_t* flour = cairo_pattern_create_radial(62, 14, 2, 70, 24, 44);
    cairo_pattern_add_color_stop_rgb(flour, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(flour, 1, 0.88, 0.87, 0.84);
    cairo_set_source(cr, flour);
    cairo_fill(cr);
    // Flour spilling down the front and pooled on the ground.
    cairo_move_to(cr, 96, 32);
    cairo_curve_to(cr, 118, 46, 126, 84, 132, 118);
    cairo_curve_to(cr, 140, 124, 170, 126, 176, 134);
    cairo_curve_to(cr, 150, 140, 120, 139, 104, 134);
    cairo_curve_to(cr, 116, 110, 112, 60, 96, 32);
    cairo_close_path(cr);
    cairo_set_source(cr, flour);
    cairo_fill(cr);
    cairo_pattern_destroy(flour);

    // Grain scattered at the foot.
    Dice dice(5);
    for (int i = 0; i < 26; ++i) {
        // The position is stored first because the ellipse and its gradient both need it. The
        // gradient spans two units either side of the grain's centre, so it has to be made anew
        // for each grain.
        const double gx = 4 + dice.unit() * 100, gy = 128 + dice.unit() * 10;
        cairo_new_path(cr);
        ellipsePath(cr, gx, gy, 3.2, 1.8, dice.range(-1, 1));
        cairo_pattern_t* g = cairo_pattern_create_linear(gx, gy - 2, gx, gy + 2);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.75, 0.38);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.70, 0.47, 0.16);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }

    // A wooden scoop lying in the flour, handle to the right.
    cairo_new_path(cr);
    // The handle comes before the bowl, whose ellipse then covers the handle's near end and hides
    // the joint.
    cairo_move_to(cr, 150, 110);
    cairo_line_to(cr, 178, 96);
    cairo_line_to(cr, 180, 100);
    cairo_line_to(cr, 153, 116);
    cairo_close_path(cr);
    setHex(cr, 0xa0683a);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipsePath(cr, 142, 120, 17, 10, -0.35);
    cairo_pattern_t* wood = cairo_pattern_create_linear(126, 110, 158, 130);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.82, 0.58, 0.32);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.55, 0.34, 0.15);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    setHex(cr, 0x5a3617);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The flour in the scoop is a smaller ellipse, 12 by 5.5 against the bowl's 17 by 10, with the
    // same tilt, so a wooden rim stays visible around it.
    ellipsePath(cr, 141, 118, 12, 5.5, -0.35);
    setHex(cr, 0xfbfaf6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawCake(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 166.0, h / 142.0);

    // Plate.
    cairo_new_path(cr);
    ellipsePath(cr, 83, 130, 78, 9);
    setHex(cr, 0xd9dde6);
    cairo_fill_preserve(cr);
    setHex(cr, 0x9aa0ad);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Paints one round tier from back to front: the side, the cream top, the drips and the beads.
    // The centre is cx, the two levels are top and bottom, and rx and ry are the radii of the
    // ellipses seen at a slant. An rx below 6 would make drips zero and the angles below
    // undefined.
    auto tier = [&](double cx, double top, double bottom, double rx, double ry) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, top);
        cairo_line_to(cr, cx - rx, bottom);
        cairo_save(cr);
        cairo_translate(cr, cx, bottom);
        cairo_scale(cr, rx, ry);
        // Scaling turns the unit circle into the tier's ellipse. Going from π down to 0 passes
        // through π/2, which is the lower, front half as y grows downward. The restore changes
        // only the transform; the path keeps the curve already added.
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        cairo_line_to(cr, cx + rx, top);
        cairo_close_path(cr);
        cairo_pattern_t* side = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
        cairo_pattern_add_color_stop_rgb(side, 0, 0.93, 0.62, 0.70);
        cairo_pattern_add_color_stop_rgb(side, 0.35, 1.0, 0.84, 0.88);
        cairo_pattern_add_color_stop_rgb(side, 1, 0.86, 0.52, 0.62);
        cairo_set_source(cr, side);
        cairo_fill(cr);
        cairo_pattern_destroy(side);
        cairo_new_path(cr);
        ellipsePath(cr, cx, top, rx, ry);
        setHex(cr, 0xfff3e6);
        cairo_fill(cr);
        // Cream drips along the top edge.
        setHex(cr, 0xfff3e6);
        const int drips = int(rx / 6);
        for (int i = 0; i <= drips; ++i) {
            const double a = M_PI * i / drips;
            const double dx = cx - std::cos(a) * rx * 0.98;
            const double dy = top + std::sin(a) * ry;
            // Since 7i and i leave the same remainder after division by 3, the lengths repeat as
            // 4, 8, 12. An rx of 70 gives drips = 11 and so 12 drips; 44 gives 8.
            const double len = 4 + 4 * ((i * 7) % 3);
            cairo_arc(cr, dx, dy + len, 2.8, 0, 2 * M_PI);
            cairo_rectangle(cr, dx - 2.8, dy, 5.6, len);
            cairo_fill(cr);
        }
        // Piped beads round the foot.
        for (int i = 0; i <= drips * 2; ++i) {
            const double a = M_PI * i / (drips * 2);
            const double bx = cx - std::cos(a) * rx;
            const double by = bottom + std::sin(a) * ry;
            cairo_arc(cr, bx, by, 3.2, 0, 2 * M_PI);
            setHex(cr, 0xffffff);
            cairo_fill_preserve(cr);
            setHex(cr, 0xd9b8a8);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    };
    // The lower tier must come first. Its top ellipse spans y from 75 to 97, and the front of the
    // upper tier's foot, at 80 + 8 = 88, is painted over it.
    tier(83, 86, 124, 70, 11);
    tier(83, 52, 80, 44, 8);
    // Berries on the lower tier's shoulder and on top.
    auto berry = [&](double bx, double by) {
        // Expects an empty path, because an arc is joined by a line to any point left behind. The
        // fill at the end clears the path for the next berry.
        cairo_arc(cr, bx, by, 4.5, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(bx - 1.5, by - 1.5, 0.5, bx, by, 4.5);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.55, 0.55);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.05, 0.1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    // Both rows are symmetric about the cake's centre line at 83: 24 pairs with 142 and 40 with
    // 126. The upper row leaves its middle free for the candle.
    for (double bx : {24.0, 40.0, 126.0, 142.0}) berry(bx, 90);
    for (double bx : {56.0, 70.0, 96.0, 110.0}) berry(bx, 54);

    // The one candle, striped, with its flame.
    cairo_rectangle(cr, 79, 22, 8, 30);
    setHex(cr, 0x6fa8ff);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 79, 22, 8, 30);
    cairo_clip(cr);
    setHex(cr, 0xffffff);
    cairo_set_line_width(cr, 2.5);
    // The slanted stripes run from x = 76 to 90, past both sides of the candle, and the clip cuts
    // them to its 8-unit width.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 76, 26 + i * 6);
        cairo_line_to(cr, 90, 20 + i * 6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    setHex(cr, 0x333333);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 83, 22);
    cairo_line_to(cr, 83, 17);
    cairo_stroke(cr);
    cairo_move_to(cr, 83, 2);
    cairo_curve_to(cr, 90, 10, 89, 17, 83, 18);
    cairo_curve_to(cr, 77, 17, 76, 10, 83, 2);
    cairo_close_path(cr);
    // The outer circle, centred at y = 11 with radius 9, reaches from 2 to 20 and so takes in the
    // whole flame. The inner one sits lower, which puts the palest spot near the wick.
    cairo_pattern_t* flame = cairo_pattern_create_radial(83, 13, 1, 83, 11, 9);
    cairo_pattern_add_color_stop_rgb(flame, 0, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgb(flame, 0.5, 1, 0.8, 0.2);
    cairo_pattern_add_color_stop_rgb(flame, 1, 1, 0.45, 0.05);
    cairo_set_source(cr, flame);
    cairo_fill(cr);
    cairo_pattern_destroy(flame);
    cairo_restore(cr);
}

}  // namespace rebus::pictures
