// Form4: a heap of citrus fruit: whole oranges on the left, a halved orange
// at the lower right, a halved pale grapefruit at the upper right, a lime at
// the top.

#include <cmath>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"
#include "picture-maker/PixelOps.h"

namespace rebus::pictures {

namespace {

struct Peel {
    double lit[3], mid[3], dark[3];
};

constexpr Peel kOrange{{1.0, 0.72, 0.25}, {0.96, 0.50, 0.05}, {0.55, 0.20, 0.02}};
constexpr Peel kLime{{0.70, 0.88, 0.35}, {0.35, 0.62, 0.12}, {0.12, 0.30, 0.05}};

void wholeFruit(cairo_t* cr, double cx, double cy, double r, const Peel& p) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, p.lit[0], p.lit[1], p.lit[2]);
    cairo_pattern_add_color_stop_rgb(g, 0.55, p.mid[0], p.mid[1], p.mid[2]);
    cairo_pattern_add_color_stop_rgb(g, 1, p.dark[0], p.dark[1], p.dark[2]);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Soft highlight.
    cairo_pattern_t* shine = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, 0, cx - r * 0.4,
                                                         cy - r * 0.45, r * 0.3);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 0.95, 0);
    cairo_set_source(cr, shine);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
}

// A fruit cut across: rind, white pith, wedges of flesh round a pale core.
void halvedFruit(cairo_t* cr, double cx, double cy, double r, double tilt, unsigned rind,
                 double fleshLight[3], double fleshDark[3]) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, 1, 0.86);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    setHex(cr, rind);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r * 0.94, 0, 2 * M_PI);
    setHex(cr, 0xfbf3df);
    cairo_fill(cr);
    constexpr int kWedges = 11;
    for (int i = 0; i < kWedges; ++i) {
        const double a0 = 2 * M_PI * i / kWedges + 0.03, a1 = 2 * M_PI * (i + 1) / kWedges - 0.03;
        cairo_new_path(cr);
        cairo_move_to(cr, std::cos((a0 + a1) / 2) * r * 0.1, std::sin((a0 + a1) / 2) * r * 0.1);
        cairo_arc(cr, 0, 0, r * 0.86, a0, a1);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, r * 0.1, 0, 0, r * 0.86);
        cairo_pattern_add_color_stop_rgb(g, 0, fleshLight[0], fleshLight[1], fleshLight[2]);
        cairo_pattern_add_color_stop_rgb(g, 1, fleshDark[0], fleshDark[1], fleshDark[2]);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Juice sacs: little light strokes radiating in each wedge.
    Dice dice(std::uint64_t(r * 100));
    cairo_set_line_width(cr, r * 0.012);
    for (int i = 0; i < 500; ++i) {
        const double a = dice.unit() * 2 * M_PI, d = r * (0.2 + 0.6 * dice.unit());
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.25);
        cairo_move_to(cr, std::cos(a) * d, std::sin(a) * d);
        cairo_line_to(cr, std::cos(a) * (d + r * 0.06), std::sin(a) * (d + r * 0.06));
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, r * 0.08, 0, 2 * M_PI);
    setHex(cr, 0xfbf3df);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void paintCitrusBackground(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    setHex(cr, 0x3a2412);
    cairo_paint(cr);
    Dice dice(404);
    // Back rows of oranges fill every gap; the named fruit sit on top.
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 9; ++i) {
            const double r = 120 + dice.unit() * 40;
            wholeFruit(cr, -60 + i * 190 + dice.range(-40, 40) + (row % 2) * 90,
                       -60 + row * 230 + dice.range(-30, 30), r, kOrange);
        }
    // The lime at the top.
    wholeFruit(cr, 760, 60, 125, kLime);
    // Whole oranges heaped on the left.
    const double oranges[][3] = {{430, 300, 175}, {300, 560, 180}, {520, 690, 170},
                                 {610, 420, 160}, {200, 820, 170}, {760, 640, 150}};
    for (const auto& o : oranges) wholeFruit(cr, o[0], o[1], o[2], kOrange);
    // Halved grapefruit, upper right; halved orange, lower right.
    double paleLight[3] = {1.0, 0.93, 0.78}, paleDark[3] = {0.96, 0.74, 0.55};
    halvedFruit(cr, 1030, 230, 230, -0.2, 0xf1d267, paleLight, paleDark);
    double orangeLight[3] = {1.0, 0.75, 0.30}, orangeDark[3] = {0.93, 0.42, 0.04};
    halvedFruit(cr, 1000, 660, 190, 0.15, 0xef7d12, orangeLight, orangeDark);
    // Peel dimples and juice texture over everything.
    grain(canvas, 2.2, 0.12, 405);
}

}  // namespace rebus::pictures
