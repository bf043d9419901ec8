/*
 * Wraps a cairo image surface and its drawing context, and moves pixels between that surface and
 * plain rasters. Drawing goes through the context, while get and put address the surface memory
 * directly, so a flush has to come before direct access and a dirty mark after direct writes.
 * raster copies the whole surface out, and enlargedPart chains these steps through two canvases.
 */
#include "picture-maker/Canvas.h"

#include <algorithm>
#include <cmath>

namespace rebus::pictures {

Canvas::Canvas(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale)),
      cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    if (scale != 1) cairo_scale(cr_, scale, scale);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::beginPixels() { cairo_surface_flush(surface_); }
void Canvas::endPixels() { cairo_surface_mark_dirty(surface_); }

Rgb Canvas::get(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    // RGB24 stores a pixel as one native-endian 32-bit word with red in bits 16 to 23, so the
    // shifts work on either byte order.
    const auto px = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<std::uint8_t>(px >> 16), static_cast<std::uint8_t>(px >> 8),
            static_cast<std::uint8_t>(px)};
}

void Canvas::put(int x, int y, Rgb c) {
    unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    reinterpret_cast<std::uint32_t*>(row)[x] =
        0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

Raster Canvas::raster() {
    // Reading needs only the flush; nothing is written, so no endPixels follows.
    beginPixels();
    const int w = width_ * scale_, h = height_ * scale_;
    Raster out{w, h, std::vector<std::uint8_t>(size_t(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, get(x, y));
    return out;
}

Raster enlargedPart(const Raster& picture, int x, int y, int w, int h) {
    Canvas source(picture.width, picture.height);
    source.beginPixels();
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) source.put(px, py, picture.at(px, py));
    source.endPixels();
    Canvas larger(w, h, 2);
    cairo_t* cr = larger.cr();
    // The offset is in picture units because the context is already scaled by 2: a 757 by 768 part
    // fills 1514 by 1536 pixels.
    cairo_set_source_surface(cr, source.surface(), -x, -y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Without padding, samples at the picture's border would blend with the transparent outside.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    return larger.raster();
}

Rgb rgbOf(double r, double g, double b) {
    auto c = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return {c(r), c(g), c(b)};
}

void setHex(cairo_t* cr, unsigned hex, double alpha) {
    cairo_set_source_rgba(cr, ((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0,
                          (hex & 0xff) / 255.0, alpha);
}

}  // namespace rebus::pictures
