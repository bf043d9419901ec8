/*
 * Draws one sheet of labelled cells, four to a row, and saves it as a PNG. The sheet's size is
 * settled from the number of items before drawing starts; then each item is copied from its raster
 * to a temporary cairo surface, scaled into its box, framed, marked with its shown part if it has
 * one, and captioned. Cells share one context, so the scale, line width and fill rule set for a
 * cell are enclosed in save and restore.
 */
#include "picture-maker/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "picture-maker/Canvas.h"
#include "picture-maker/Text.h"

namespace rebus::pictures {

namespace {

constexpr int kColumns = 4;
// A cell is larger than its box by 28 across and 68 down; the lower gap holds the two caption
// lines, at 22 and 46 below the box.
constexpr int kCellW = 420, kCellH = 330;
constexpr int kBoxW = 392, kBoxH = 262;
constexpr int kMargin = 24, kHeader = 64;

// The caller owns the surface returned and must destroy it.
cairo_surface_t* surfaceOf(const Raster& r) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.width, r.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < r.width; ++x) {
            const Rgb c = r.at(x, y);
            row[x] = 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void label(cairo_t* cr, const std::string& text, double x, double y, double px, unsigned colour) {
    // Moving the centre right by half the ink width turns centred drawing into text that starts at
    // x.
    const InkBox ink = textInk(cr, text, "PT Sans", px);
    fillTextCentred(cr, text, "PT Sans", px, x + ink.w / 2, y, colour);
}

}  // namespace

void writeContactSheet(const std::vector<SheetItem>& items, const std::string& path) {
    // Rounds up, so a part-filled last row gets its height: 17 items give (17 + 3) / 4 = 5.
    const int rows = int((items.size() + kColumns - 1) / kColumns);
    Canvas sheet(kMargin * 2 + kColumns * kCellW, kHeader + rows * kCellH + kMargin);
    cairo_t* cr = sheet.cr();
    setHex(cr, 0xe9eaee);
    cairo_paint(cr);
    label(cr, "Rebus: pictures and glyphs (red frame: the part the holder shows)", kMargin,
          kHeader / 2.0, 24, 0x22242c);

    for (size_t i = 0; i < items.size(); ++i) {
        const SheetItem& item = items[i];
        const double cellX = kMargin + double(i % kColumns) * kCellW;
        const double cellY = kHeader + double(i / kColumns) * kCellH;
        const int w = item.pixels->width, h = item.pixels->height;
        // A zoom above 1 is used as it is, with no fitting. Otherwise the tighter side decides,
        // and 1.0 stops small pictures growing: 3000 by 2000 gets 392 / 3000, about 0.131, while
        // 14 by 14 stays at 1.
        const double scale = item.zoom > 1
                                 ? item.zoom
                                 : std::min({double(kBoxW) / w, double(kBoxH) / h, 1.0});
        const double ox = cellX + (kBoxW - w * scale) / 2;
        const double oy = cellY + (kBoxH - h * scale) / 2;

        cairo_save(cr);
        cairo_rectangle(cr, cellX - 4, cellY - 4, kBoxW + 8, kBoxH + 8);
        setHex(cr, 0xffffff);
        cairo_fill(cr);
        cairo_restore(cr);

        cairo_surface_t* image = surfaceOf(*item.pixels);
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 item.zoom > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);

        cairo_save(cr);
        cairo_set_line_width(cr, 1);
        setHex(cr, 0x9a9ca6);
        // Half a unit outside the image, so the 1-wide line borders it without covering its
        // pixels.
        cairo_rectangle(cr, ox - 0.5, oy - 0.5, w * scale + 1, h * scale + 1);
        cairo_stroke(cr);
        if (item.visible.w > 0) {
            // Dim what the holder hides, then frame what it shows.
            cairo_rectangle(cr, ox, oy, w * scale, h * scale);
            cairo_rectangle(cr, ox + item.visible.x * scale, oy + item.visible.y * scale,
                            item.visible.w * scale, item.visible.h * scale);
            // The shown part lies inside the outer rectangle, so even-odd counts it twice and
            // leaves it unpainted.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setHex(cr, 0xffffff, 0.55);
            cairo_fill(cr);
            cairo_set_line_width(cr, 2);
            setHex(cr, 0xe0201c);
            // At least 2 in each direction, so a 1 by 1 part still gets a frame that can be seen.
            cairo_rectangle(cr, ox + item.visible.x * scale, oy + item.visible.y * scale,
                            std::max(2.0, item.visible.w * scale),
                            std::max(2.0, item.visible.h * scale));
            cairo_stroke(cr);
        }
        cairo_restore(cr);

        label(cr, item.name, cellX, cellY + kBoxH + 22, 19, 0x22242c);
        std::string size = std::to_string(w) + " × " + std::to_string(h);
        if (item.visible.w > 0)
            size += "   shown: from " + std::to_string(item.visible.x) + ", " +
                    std::to_string(item.visible.y) + ": " + std::to_string(item.visible.w) +
                    " × " + std::to_string(item.visible.h);
        if (item.zoom > 1) size += "   (shown ×" + std::to_string(item.zoom) + ")";
        label(cr, size, cellX, cellY + kBoxH + 46, 15, 0x5a5c66);
    }
    cairo_surface_flush(sheet.surface());
    if (cairo_surface_write_to_png(sheet.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace rebus::pictures
