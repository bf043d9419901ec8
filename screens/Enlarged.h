#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

namespace rebus::screens {

// The device pixel ratio of what the painter really paints on: the backing
// store of a scaled screen, or an image a window is rendered into.
qreal paintRatio(const QPainter& painter);

// Draws an image at its layout size (its pixels over its own pixel ratio,
// times layoutScale, which is below 1 where the layout is shrunk to fit a
// small screen) with its top-left
// corner at `at`. On a scaled screen or layout the painter resamples it
// smoothly straight into the device pixels it covers (whole pixels, never
// short of its box), only where the paint reaches, and nothing is kept
// between paints. Where the screen has as many device pixels a layout pixel
// as the image has pixels, it is drawn pixel for pixel. The image's
// depth must be a whole number of bytes; images with alpha are blended
// premultiplied, so transparent pixels bring no colour into the edges they
// blend with.
void drawEnlarged(QPainter& painter, QPoint at, const QImage& image, qreal layoutScale = 1.0);

}  // namespace rebus::screens
