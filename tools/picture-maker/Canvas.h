#pragma once

#include <cairo.h>

#include "picture-maker/Raster.h"

namespace rebus::pictures {

// An opaque cairo drawing surface. Painters mix vector drawing through cr()
// with direct pixel work (noise, blur) through the pixel accessors; the
// accessors keep cairo's view of the surface in step.
//
// At a scale above 1 the surface has that many pixels for each of the
// picture's, and cr() draws in the picture's own coordinates: a painter that
// draws only through cr() makes the same picture, sharper. width() and
// height() stay the picture's; the pixel accessors and raster() address the
// surface's own pixels.
class Canvas {
public:
    Canvas(int width, int height, int scale = 1);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    cairo_t* cr() { return cr_; }
    cairo_surface_t* surface() { return surface_; }

    // Direct pixel access: call beginPixels() before and endPixels() after.
    void beginPixels();
    void endPixels();
    Rgb get(int x, int y) const;
    void put(int x, int y, Rgb c);

    Raster raster();

private:
    int width_;
    int height_;
    int scale_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The part x, y, w, h of a picture at twice its size, each new pixel blended
// bilinearly from the four nearest, as a painter enlarges it.
Raster enlargedPart(const Raster& picture, int x, int y, int w, int h);

// Colour from 0..1 components, clamped and rounded.
Rgb rgbOf(double r, double g, double b);

// Sets the source to a 0xRRGGBB colour.
void setHex(cairo_t* cr, unsigned hex, double alpha = 1.0);

}  // namespace rebus::pictures
