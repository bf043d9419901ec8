// Form7's trophy: on white, a gold figure with a ball-shaped head holding
// up a large two-handled gold cup. The holder cuts the right 11 columns,
// so the drawing keeps clear of them.

#include <cmath>

#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"

namespace rebus::pictures {

namespace {

// Shades from left to right, brightest at 0.3 of the way: from 76 to 136 the highlight falls at x
// = 94. The caller must destroy the pattern.
cairo_pattern_t* gold(double x0, double x1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.36, 0.05);
    cairo_pattern_add_color_stop_rgb(g, 0.3, 1.0, 0.86, 0.40);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.93, 0.70, 0.15);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.50, 0.32, 0.04);
    return g;
}

// Fills the current path with gold, then outlines it. The stroke clears the path, and the outline
// colour and line width of 1 stay set for later drawing.
void fillGold(cairo_t* cr, double x0, double x1) {
    cairo_pattern_t* g = gold(x0, x1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference, so the pattern can be released here.
    cairo_pattern_destroy(g);
    setHex(cr, 0x6b4808);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void paintTrophy(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Shapes are placed relative to this axis. The widest control points lie 62 to either side, so
    // the curves stay between x = 44 and 168 apart from their outlines.
    const double cx = 106;
    // Applies to every stroke below and stays set on return, as nothing here saves the cairo
    // state.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // Plinth: dark stone block with a gold plate.
    roundedRect(cr, cx - 52, 198, 104, 32, 3);
    cairo_pattern_t* stone = cairo_pattern_create_linear(0, 198, 0, 230);
    cairo_pattern_add_color_stop_rgb(stone, 0, 0.30, 0.22, 0.18);
    cairo_pattern_add_color_stop_rgb(stone, 1, 0.12, 0.08, 0.06);
    cairo_set_source(cr, stone);
    cairo_fill(cr);
    cairo_pattern_destroy(stone);
    cairo_rectangle(cr, cx - 30, 207, 60, 14);
    fillGold(cr, cx - 30, cx + 30);
    // This slab spans y = 190 to 200 and overlaps the plinth's top by 2, hiding the join. The
    // figure's feet stand on its upper edge.
    roundedRect(cr, cx - 40, 190, 80, 10, 3);
    fillGold(cr, cx - 40, cx + 40);

    // The figure: legs apart, body, arms raised to the cup.
    cairo_new_path(cr);
    // One closed outline, traced from the left foot up over both arms and down to the right foot;
    // the point at cx, 152 forms the gap between the legs.
    cairo_move_to(cr, cx - 24, 190);
    cairo_line_to(cr, cx - 14, 146);
    cairo_line_to(cr, cx - 16, 112);
    cairo_curve_to(cr, cx - 20, 98, cx - 26, 88, cx - 30, 72);  // left arm up
    cairo_line_to(cr, cx - 20, 68);
    cairo_curve_to(cr, cx - 14, 82, cx - 8, 92, cx - 4, 96);
    cairo_line_to(cr, cx + 4, 96);
    cairo_curve_to(cr, cx + 8, 92, cx + 14, 82, cx + 20, 68);
    cairo_line_to(cr, cx + 30, 72);
    cairo_curve_to(cr, cx + 26, 88, cx + 20, 98, cx + 16, 112);  // right arm up
    cairo_line_to(cr, cx + 14, 146);
    cairo_line_to(cr, cx + 24, 190);
    cairo_line_to(cr, cx + 10, 190);
    cairo_line_to(cr, cx, 152);
    cairo_line_to(cr, cx - 10, 190);
    cairo_close_path(cr);
    // The span runs from hand to hand, the figure's widest part, so one gradient shades the whole
    // body.
    fillGold(cr, cx - 30, cx + 30);
    // The ball head between the raised arms.
    cairo_arc(cr, cx, 84, 12, 0, 2 * M_PI);
    // The small inner circle sits up and to the left of the head's centre, which makes the flat
    // disc look like a lit ball.
    cairo_pattern_t* head = cairo_pattern_create_radial(cx - 4, 79, 1, cx, 84, 12);
    cairo_pattern_add_color_stop_rgb(head, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(head, 0.5, 0.95, 0.72, 0.18);
    cairo_pattern_add_color_stop_rgb(head, 1, 0.55, 0.36, 0.05);
    cairo_set_source(cr, head);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(head);
    setHex(cr, 0x6b4808);
    // Uses the line width of 1 left by fillGold.
    cairo_stroke(cr);

    // The cup held over the head: foot, stem, bowl, two handles.
    cairo_new_path(cr);
    ellipsePath(cr, cx, 66, 14, 4);
    fillGold(cr, cx - 14, cx + 14);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, 64);
    cairo_line_to(cr, cx - 3, 52);
    cairo_line_to(cr, cx + 3, 52);
    cairo_line_to(cr, cx + 4, 64);
    cairo_close_path(cr);
    fillGold(cr, cx - 4, cx + 4);
    // Mirrors one handle about cx by flipping the sign of each x offset. Both come before the
    // bowl, which then covers their upper ends.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 34, 16);
        cairo_curve_to(cr, cx + side * 62, 10, cx + side * 62, 44, cx + side * 24, 44);
        cairo_curve_to(cr, cx + side * 50, 38, cx + side * 52, 20, cx + side * 34, 22);
        cairo_close_path(cr);
        // For the left handle x0 is greater than x1, so the gradient runs outwards on both sides
        // and the highlights match, about 33 from cx.
        fillGold(cr, cx + side * 20, cx + side * 62);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 40, 10);
    cairo_line_to(cr, cx + 40, 10);
    // The bowl's lowest point, y = 53, reaches 1 below the stem's top, so no gap shows between
    // them.
    cairo_curve_to(cr, cx + 40, 36, cx + 20, 52, cx, 53);
    cairo_curve_to(cr, cx - 20, 52, cx - 40, 36, cx - 40, 10);
    cairo_close_path(cr);
    fillGold(cr, cx - 40, cx + 40);
    cairo_new_path(cr);
    ellipsePath(cr, cx, 10, 40, 5);
    // Runs from dark at the top to lighter at the bottom, so the ellipse reads as the cup's open
    // mouth instead of another gold surface.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 5, 0, 15);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.45, 0.28, 0.03);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.85, 0.62, 0.14);
    cairo_set_source(cr, rim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rim);
    setHex(cr, 0x6b4808);
    cairo_stroke(cr);
    // A star of light on the bowl.
    setHex(cr, 0xffffff, 0.9);
    cairo_set_line_width(cr, 1.5);
    // Two strokes of length 18 cross at cx - 20, 27, on the bowl's left, the side where its
    // gradient is brightest.
    cairo_move_to(cr, cx - 20, 18);
    cairo_line_to(cr, cx - 20, 36);
    cairo_move_to(cr, cx - 29, 27);
    cairo_line_to(cr, cx - 11, 27);
    cairo_stroke(cr);
}

}  // namespace rebus::pictures
