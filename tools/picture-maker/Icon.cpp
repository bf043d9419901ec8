/*
 * Draws one 64-unit icon design at the requested pixel size; the context is scaled first, so later
 * coordinates and radii are in those units.
 */
#include "picture-maker/Icon.h"

#include <cmath>

#include "picture-maker/Canvas.h"
#include "picture-maker/RebusMarks.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

cairo_surface_t* makeIcon(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 64.0, size / 64.0);

    // A rounded tile in the blue of the rebus letters.
    const double r = 12;
    // The arcs run clockwise and cairo links each to the next with a straight side. The extra 1 in
    // the centres insets the tile to 1..63.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 64 - r - 1, r + 1, r, -M_PI / 2, 0);
    cairo_arc(cr, 64 - r - 1, 64 - r - 1, r, 0, M_PI / 2);
    cairo_arc(cr, r + 1, 64 - r - 1, r, M_PI / 2, M_PI);
    cairo_arc(cr, r + 1, r + 1, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 0, 0, 64);
    cairo_pattern_add_color_stop_rgb(tile, 0, 0.26, 0.52, 0.95);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0.09, 0.25, 0.66);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    cairo_pattern_destroy(tile);

    // The rebus signs: a comma mark that drops a letter, and a letter.
    drawMarks(cr, 1, 8, 7, 21, false, 0xffc928);
    // The dark copy goes first, with its last two arguments 1.5 larger, so the white letter leaves
    // just an edge of it showing.
    textPathCentred(cr, "Р", kCaptionFace, 48, 39.5, 37.5);
    setHex(cr, 0x0b1e52, 0.6);
    cairo_fill(cr);
    textPathCentred(cr, "Р", kCaptionFace, 48, 38, 36);
    setHex(cr, 0xffffff);
    cairo_fill(cr);

    cairo_destroy(cr);
    return surface;
}

}  // namespace rebus::pictures
