// Form10's closing picture: a rainbow rising from the lower right through a
// deep-blue sky above a forested hill, and across the middle the thanks in
// dark-blue letters with a light shadow.

#include <cmath>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

namespace {

void thanksLine(cairo_t* cr, const std::string& text, double px, double cx, double cy) {
    // A pale halo keeps the dark letters legible on the dark sky.
    textPathCentred(cr, text, kSerifFace, px, cx, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setHex(cr, 0xe4eeff, 0.55);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    textPathCentred(cr, text, kSerifFace, px, cx + 4, cy + 4);
    setHex(cr, 0xf2f6ff, 0.95);
    cairo_fill(cr);
    textPathCentred(cr, text, kSerifFace, px, cx, cy);
    setHex(cr, 0x0e2a78);
    cairo_fill(cr);
}

void conifer(cairo_t* cr, double x, double base, double height, unsigned colour) {
    cairo_move_to(cr, x - height * 0.22, base);
    cairo_line_to(cr, x, base - height);
    cairo_line_to(cr, x + height * 0.22, base);
    cairo_close_path(cr);
    setHex(cr, colour);
    cairo_fill(cr);
}

}  // namespace

void paintClosing(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();

    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.8);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.03, 0.08, 0.32);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.08, 0.24, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.30, 0.55, 0.86);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    Dice dice(10);
    for (int i = 0; i < 120; ++i) {
        const double y = std::pow(dice.unit(), 1.6) * h * 0.45;
        cairo_arc(cr, dice.unit() * w, y, 0.6 + dice.unit() * 1.2, 0, 2 * M_PI);
        setHex(cr, 0xffffff, 0.4 + 0.5 * dice.unit());
        cairo_fill(cr);
    }

    // The rainbow: seven soft bands whose foot stands behind the hill at the
    // lower right, arching up and away to the left.
    const double rx = 120, ry = h + 160;
    const unsigned bands[] = {0xff3030, 0xff9a1f, 0xffe53a, 0x3ed64a, 0x2fb3ff, 0x3a52e8, 0x9a45e0};
    const double outer = 720, band = 20;
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, rx, ry, outer - band * (i + 0.5), 1.45 * M_PI, 1.98 * M_PI);
        setHex(cr, bands[i], 0.72);
        cairo_set_line_width(cr, band + 1);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, rx, ry, outer + 10, 1.45 * M_PI, 1.98 * M_PI);
    setHex(cr, 0xffffff, 0.12);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);

    // The hill and its forest.
    auto ridge = [&](double x) { return h * 0.74 - 90 * std::sin((x + 80) / w * M_PI) + 12 * std::sin(x / 37.0); };
    for (double x = -10; x < w + 20; x += 9 + dice.unit() * 7)
        conifer(cr, x, ridge(x) + 20, 40 + dice.unit() * 55, dice.unit() < 0.5 ? 0x123d22 : 0x0f3320);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w + 4; x += 4) cairo_line_to(cr, x, ridge(x) + 14);
    cairo_line_to(cr, w + 4, h);
    cairo_close_path(cr);
    cairo_pattern_t* hill = cairo_pattern_create_linear(0, h * 0.6, 0, h);
    cairo_pattern_add_color_stop_rgb(hill, 0, 0.14, 0.40, 0.18);
    cairo_pattern_add_color_stop_rgb(hill, 1, 0.05, 0.20, 0.08);
    cairo_set_source(cr, hill);
    cairo_fill(cr);
    cairo_pattern_destroy(hill);
    for (int i = 0; i < 60; ++i) {
        const double x = dice.unit() * w;
        const double base = ridge(x) + 40 + dice.unit() * (h - ridge(x) - 40);
        conifer(cr, x, base, 30 + dice.unit() * 40, dice.unit() < 0.5 ? 0x0e3a1c : 0x18502a);
    }

    thanksLine(cr, "Спасибо", 96, 318, 372);
    thanksLine(cr, "за участие!", 80, 318, 472);
}

}  // namespace rebus::pictures
