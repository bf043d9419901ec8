/*
 * Sets text with Pango and draws it with cairo, positioned by its inked area rather than its line
 * box. Every layout comes from makeLayout, so measuring and drawing share the same font settings.
 * Plain text becomes a path that is then filled; emoji are drawn to a small sprite first,
 * optionally recoloured there, and scaled onto the target.
 */
#include "picture-maker/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace rebus::pictures {

namespace {

// Glyph outlines come out the same on every run only if hinting and
// subpixel choices are pinned rather than taken from the desktop settings.
void pinFontOptions(PangoLayout* layout) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    // The layout caches its measurements and must be told that its context changed.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);
}

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const char* face, double px) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pinFontOptions(layout);
    PangoFontDescription* desc = pango_font_description_from_string(face);
    // An absolute size is in device units, so px doesn't depend on a screen resolution as points
    // would.
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Extents are relative to the layout's top-left corner, so x and y are usually not zero and
// callers must subtract them when centring.
InkBox inkOf(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    return {double(ink.x) / PANGO_SCALE, double(ink.y) / PANGO_SCALE,
            double(ink.width) / PANGO_SCALE, double(ink.height) / PANGO_SCALE};
}

}  // namespace

InkBox textInk(cairo_t* cr, const std::string& text, const char* face, double px) {
    PangoLayout* layout = makeLayout(cr, text, face, px);
    const InkBox box = inkOf(layout);
    g_object_unref(layout);
    return box;
}

InkBox textPathCentred(cairo_t* cr, const std::string& text, const char* face, double px,
                       double cx, double cy) {
    PangoLayout* layout = makeLayout(cr, text, face, px);
    const InkBox ink = inkOf(layout);
    // With cx = 100, ink.x = 3 and ink.w = 40, ox is 77 and the ink spans 80 to 120.
    const double ox = cx - ink.w / 2 - ink.x, oy = cy - ink.h / 2 - ink.y;
    cairo_new_path(cr);
    cairo_move_to(cr, ox, oy);
    // Adds the outline from the current point, which stands for the layout's top-left corner. The
    // path stays on cr after the layout is released.
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
    return {ox + ink.x, oy + ink.y, ink.w, ink.h};
}

InkBox fillTextCentred(cairo_t* cr, const std::string& text, const char* face, double px,
                       double cx, double cy, unsigned colour) {
    const InkBox box = textPathCentred(cr, text, face, px, cx, cy);
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0,
                         (colour & 0xff) / 255.0);
    cairo_fill(cr);
    return box;
}

void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size,
               const std::function<Rgb(Rgb)>& recolour) {
    // The colour font holds 136-pixel bitmaps; render near that size and let
    // cairo scale the result smoothly.
    constexpr double kNative = 136;
    // Leaves a margin around the glyph so its edges aren't cut off.
    constexpr int kSprite = 200;
    cairo_surface_t* sprite = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSprite, kSprite);
    cairo_t* sc = cairo_create(sprite);
    PangoLayout* layout = makeLayout(sc, emoji, "Noto Color Emoji", kNative);
    const InkBox ink = inkOf(layout);
    cairo_move_to(sc, (kSprite - ink.w) / 2 - ink.x, (kSprite - ink.h) / 2 - ink.y);
    pango_cairo_show_layout(sc, layout);
    g_object_unref(layout);
    cairo_destroy(sc);
    // Pending drawing must reach the pixel memory before it is read directly below.
    cairo_surface_flush(sprite);

    if (recolour) {
        unsigned char* data = cairo_image_surface_get_data(sprite);
        const int stride = cairo_image_surface_get_stride(sprite);
        for (int y = 0; y < kSprite; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < kSprite; ++x) {
                const std::uint32_t px = row[x];
                const unsigned a = px >> 24;
                // Fully transparent pixels have no colour to recover, and un would divide by zero.
                if (a == 0) continue;
                // Cairo stores colours multiplied by alpha, while recolour expects plain ones.
                // With a = 128, a stored 64 becomes 128 here, and pre turns 128 back into 64.
                auto un = [a](unsigned v) { return std::uint8_t(std::min(255u, (v * 255 + a / 2) / a)); };
                const Rgb c = recolour({un((px >> 16) & 0xff), un((px >> 8) & 0xff), un(px & 0xff)});
                auto pre = [a](unsigned v) { return std::uint32_t((v * a + 127) / 255); };
                row[x] = (a << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
            }
        }
        // Tells cairo that the pixels were changed behind its back.
        cairo_surface_mark_dirty(sprite);
    }

    // The longer side decides, so the whole glyph fits and keeps its proportions.
    const double scale = size / std::max(ink.w, ink.h);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // The ink was centred in the sprite, so moving back by half the sprite puts its centre on cx,
    // cy.
    cairo_set_source_surface(cr, sprite, -kSprite / 2.0, -kSprite / 2.0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(sprite);
}

}  // namespace rebus::pictures
