#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

namespace rebus::screens {

// The device pixel ratio of what the painter really paints on: the backing
// store of a scaled screen, or an image a window is rendered into.
qreal paintRatio(const QPainter& painter);

// Draws an image at its layout size with its top-left corner at `at`. On a
// scaled screen the painter resamples it smoothly straight into the device
// pixels it covers (whole pixels, never short of its box), only where the
// paint reaches, and nothing is kept between paints. At a ratio of 1 it is
// drawn pixel for pixel. Images with alpha should be premultiplied, so that
// transparent pixels bring no colour into the edges they blend with and the
// painter takes its fastest path.
void drawEnlarged(QPainter& painter, QPoint at, const QImage& image);

}  // namespace rebus::screens
