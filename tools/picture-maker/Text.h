#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "picture-maker/Raster.h"

namespace rebus::pictures {

struct InkBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// Faces with Cyrillic letters from Debian's fonts-paratype.
inline constexpr const char* kCaptionFace = "PT Sans Bold";
inline constexpr const char* kSerifFace = "PT Serif Bold";

// Size of the inked part of a text set in `face` at `px` pixels.
InkBox textInk(cairo_t* cr, const std::string& text, const char* face, double px);

// Makes the text's outline the current path, its inked part centred on
// cx, cy, so the caller can fill, stroke or shadow it.
InkBox textPathCentred(cairo_t* cr, const std::string& text, const char* face, double px,
                       double cx, double cy);

// Fills a centred text in a 0xRRGGBB colour.
InkBox fillTextCentred(cairo_t* cr, const std::string& text, const char* face, double px,
                       double cx, double cy, unsigned colour);

// Draws a Noto Color Emoji glyph scaled so that its inked part fits the
// square of `size` centred on cx, cy; `recolour`, if given, maps each of its
// colours first (a grey cat, dark bread).
void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size,
               const std::function<Rgb(Rgb)>& recolour = {});

}  // namespace rebus::pictures
