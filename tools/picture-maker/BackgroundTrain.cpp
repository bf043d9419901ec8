// Form3: a red and white high-speed train on rails, shot from a panning
// camera: the landscape and track streak into grey, beige and green; the
// window shows mostly the landscape and rails, with the train's nose and
// its lamps at the lower right. The hotspot of Form3 sits over the dark
// grey ballast at the lower left.

#include <cmath>

#include "picture-maker/Noise.h"
#include "picture-maker/Painters.h"
#include "picture-maker/PixelOps.h"
#include "picture-maker/Pieces.h"

namespace rebus::pictures {

namespace {

// Colour of the landscape by height, before the streaking.
Rgb landscape(int x, int y) {
    const double n = fbm(x / 140.0, y / 30.0, 4, 41);
    const double fine = fbm(x / 12.0, y / 6.0, 2, 42);
    const double yy = y + 40 * (fbm(x / 500.0, 0.5, 2, 43) - 0.5);
    const double ts = yy / 230.0;
    const Rgb sky = rgbOf(mix(0.76, 0.86, ts), mix(0.80, 0.86, ts), mix(0.86, 0.82, ts));
    const double kt = 0.75 + 0.35 * n + 0.1 * fine;  // distant trees and fields
    const Rgb trees = n > 0.55 ? rgbOf(0.78 * kt, 0.72 * kt, 0.55 * kt)
                               : rgbOf(0.36 * kt, 0.48 * kt, 0.30 * kt);
    const double kg = 0.8 + 0.3 * n + 0.15 * fine;  // embankment grass, dry in places
    const double dry = smoothstep(0.4, 0.7, fbm(x / 300.0, y / 60.0, 3, 44));
    const Rgb grass = rgbOf(mix(0.42, 0.70, dry) * kg, mix(0.55, 0.64, dry) * kg,
                            mix(0.30, 0.45, dry) * kg);
    const double kb = 0.85 + 0.25 * fine + 0.15 * n;  // ballast: dark grey stones
    const Rgb ballast = rgbOf(0.30 * kb, 0.30 * kb, 0.31 * kb);
    auto blend = [](Rgb a, Rgb b, double t) {
        return rgbOf(mix(a.r, b.r, t) / 255, mix(a.g, b.g, t) / 255, mix(a.b, b.b, t) / 255);
    };
    Rgb c = blend(sky, trees, smoothstep(200, 260, yy + 30 * n));
    c = blend(c, grass, smoothstep(440, 500, yy + 20 * n));
    return blend(c, ballast, smoothstep(590, 615, double(y)));
}

}  // namespace

void paintTrainBackground(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    canvas.beginPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.put(x, y, landscape(x, y));
    canvas.endPixels();

    cairo_t* cr = canvas.cr();
    // Rails and sleepers of two tracks; they streak with the rest.
    auto rail = [&](double y, double width) {
        cairo_rectangle(cr, 0, y, w, width);
        cairo_pattern_t* steel = cairo_pattern_create_linear(0, y, 0, y + width);
        cairo_pattern_add_color_stop_rgb(steel, 0, 0.92, 0.92, 0.94);
        cairo_pattern_add_color_stop_rgb(steel, 0.4, 0.70, 0.70, 0.72);
        cairo_pattern_add_color_stop_rgb(steel, 1, 0.25, 0.22, 0.20);
        cairo_set_source(cr, steel);
        cairo_fill(cr);
        cairo_pattern_destroy(steel);
    };
    for (int i = 0; i < 140; ++i) {
        setHex(cr, 0x5a4a3c, 0.7);
        cairo_rectangle(cr, i * 19.0, 646, 9, 38);
        cairo_rectangle(cr, i * 23.0, 790, 12, 90);
        cairo_fill(cr);
    }
    rail(650, 7);
    rail(676, 8);
    rail(800, 12);
    rail(866, 14);
    blurHorizontal(canvas, 45, 3);

    // The train, panned with the camera so only lightly blurred: a white
    // body with a red skirt, a long sloping nose toward the left.
    const double noseX = 690, roof = 330, floor = 770;
    cairo_new_path(cr);
    cairo_move_to(cr, w + 10, roof);
    cairo_line_to(cr, noseX + 330, roof);
    cairo_curve_to(cr, noseX + 170, roof + 10, noseX + 40, floor - 250, noseX, floor - 90);
    cairo_curve_to(cr, noseX - 12, floor - 40, noseX + 10, floor, noseX + 60, floor);
    cairo_line_to(cr, w + 10, floor);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, roof, 0, floor);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.97, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(body, 0.45, 0.90, 0.90, 0.92);
    cairo_pattern_add_color_stop_rgb(body, 0.5, 0.86, 0.10, 0.12);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.04, 0.06);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Red sweep along the nose's side, above the skirt.
    cairo_new_path(cr);
    cairo_move_to(cr, noseX + 30, floor - 150);
    cairo_curve_to(cr, noseX + 200, floor - 200, noseX + 500, floor - 210, w + 10, floor - 215);
    cairo_line_to(cr, w + 10, floor - 170);
    cairo_curve_to(cr, noseX + 500, floor - 170, noseX + 200, floor - 150, noseX + 14, floor - 110);
    cairo_close_path(cr);
    setHex(cr, 0xd9141c);
    cairo_fill(cr);
    // Cab windscreen and side windows.
    cairo_new_path(cr);
    cairo_move_to(cr, noseX + 190, roof + 30);
    cairo_curve_to(cr, noseX + 120, roof + 60, noseX + 90, roof + 110, noseX + 80, roof + 150);
    cairo_line_to(cr, noseX + 250, roof + 150);
    cairo_line_to(cr, noseX + 300, roof + 30);
    cairo_close_path(cr);
    setHex(cr, 0x1d2630);
    cairo_fill(cr);
    for (double wx = noseX + 420; wx < w; wx += 120) {
        roundedRect(cr, wx, roof + 60, 90, 70, 10);
    }
    setHex(cr, 0x2a3440);
    cairo_fill(cr);
    // The lamp cluster low on the nose: three lamps in a dark housing.
    cairo_new_path(cr);
    ellipsePath(cr, noseX + 66, floor - 60, 44, 17, 0.08);
    setHex(cr, 0x20242a);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double lx = noseX + 38 + i * 27, ly = floor - 62 + i * 2;
        cairo_new_path(cr);
        ellipsePath(cr, lx, ly, 11, 9);
        cairo_pattern_t* lamp = cairo_pattern_create_radial(lx - 2, ly - 2, 1, lx, ly, 11);
        cairo_pattern_add_color_stop_rgb(lamp, 0, 1, 1, 0.96);
        cairo_pattern_add_color_stop_rgb(lamp, 0.6, 0.95, 0.93, 0.80);
        cairo_pattern_add_color_stop_rgb(lamp, 1, 0.55, 0.55, 0.52);
        cairo_set_source(cr, lamp);
        cairo_fill(cr);
        cairo_pattern_destroy(lamp);
    }
    blurHorizontal(canvas, 4, 2);
}

}  // namespace rebus::pictures
