// Form3's hotspot: a tiny dark dot with a thin grey stroke rising to the
// upper right, on white. Only its top-left pixel is ever seen, so that one
// stays light.

#include <cmath>

#include "picture-maker/Painters.h"

namespace rebus::pictures {

void paintHotspot(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 6.5, 8.5);
    cairo_line_to(cr, 12.5, 2.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_arc(cr, 6.5, 8.5, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace rebus::pictures
