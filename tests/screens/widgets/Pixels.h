#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

#include "screens/Color.h"

class QWidget;

namespace rebus::screens::testing {

// What the widget shows, as 32-bit RGB.
QImage render(QWidget& widget);

QColor rgb(Color color);
bool sameColor(QRgb pixel, QColor expected, int tolerance = 0);

// The smallest rectangle holding every pixel of `within` that passes.
QRect boundingBox(const QImage& image, QRect within, const std::function<bool(QRgb)>& passes);
// How many pixels of `within` pass.
int countPixels(const QImage& image, QRect within, const std::function<bool(QRgb)>& passes);

}  // namespace rebus::screens::testing
