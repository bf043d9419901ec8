/*
 * Draws the signs set around rebus pictures. Comma marks are built as cairo paths, while captions
 * and letters go through fillTextCentred, whose returned ink box also places the red cross.
 */
#include "picture-maker/RebusMarks.h"

#include <algorithm>
#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

namespace {

// One comma: a round head and a tail sweeping down and to the left.
void commaPath(cairo_t* cr, double height) {
    // The head is 2 * r = 0.6 * height wide, which must match the width used in drawMarks.
    const double r = height * 0.3;
    cairo_new_path(cr);
    cairo_arc(cr, r, r, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_move_to(cr, 2 * r, r);
    cairo_curve_to(cr, 2.05 * r, 2.3 * r, 1.3 * r, 2.9 * r, -0.15 * r, height);
    cairo_curve_to(cr, 0.55 * r, 2.55 * r, 0.75 * r, 2.1 * r, 0.35 * r, 1.75 * r);
    cairo_close_path(cr);
}

}  // namespace

double drawMarks(cairo_t* cr, int count, double x, double y, double height, bool after,
                 unsigned colour) {
    const double width = height * 0.6;
    const double gap = height * 0.22;
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        const double left = x + i * (width + gap);
        if (after) {
            // Mirroring about the slot's right edge keeps the mark in its slot: local x = 0 lands
            // on left + width, and x = width on left.
            cairo_translate(cr, left + width, y);
            cairo_scale(cr, -1, 1);
        } else {
            cairo_translate(cr, left, y);
        }
        commaPath(cr, height);
        setHex(cr, colour);
        // Head and tail overlap and run the same way round, so this rule fills both solidly;
        // even-odd would leave a hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // There is one gap fewer than marks: two at height 22 take 26.4 + 4.84 = 31.24.
    return count * width + (count - 1) * gap;
}

void drawCaption(cairo_t* cr, const std::string& text, double cx, double cy, double px) {
    fillTextCentred(cr, text, kCaptionFace, px, cx, cy, kInk);
}

void drawStruckLetters(cairo_t* cr, const std::string& text, double cx, double cy, double px) {
    const InkBox box = fillTextCentred(cr, text, kCaptionFace, px, cx, cy, kInk);
    // The cross overshoots the ink, not the font's line box: at px = 34 by 6.12 on each side.
    const double pad = px * 0.18;
    cairo_save(cr);
    setHex(cr, kCrossRed, 0.9);
    cairo_set_line_width(cr, std::max(2.0, px * 0.075));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, box.x - pad, box.y - pad);
    cairo_line_to(cr, box.x + box.w + pad, box.y + box.h + pad);
    cairo_move_to(cr, box.x + box.w + pad, box.y - pad);
    cairo_line_to(cr, box.x - pad, box.y + box.h + pad);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawBlueLetters(cairo_t* cr, const std::string& text, double cx, double cy, double px) {
    fillTextCentred(cr, text, kCaptionFace, px, cx, cy, kLetterBlue);
}

}  // namespace rebus::pictures
