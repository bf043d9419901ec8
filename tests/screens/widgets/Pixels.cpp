/*
 * Turns widgets into images and tests their pixels by colour and area.
 */
#include "Pixels.h"

#include <QWidget>
#include <cstdlib>

#include "screens/Look.h"

namespace rebus::screens::testing {

QImage render(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QColor rgb(Color color) { return toQColor(color); }

bool sameColor(QRgb pixel, QColor expected, int tolerance) {
    // The tolerance holds for each channel separately and includes its limit; 0 asks for equality.
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QRect boundingBox(const QImage& image, QRect within, const std::function<bool(QRgb)>& passes) {
    // Starts null, and stays so if no pixel passes; the first match makes it 1 by 1.
    QRect box;
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (passes(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

int countPixels(const QImage& image, QRect within, const std::function<bool(QRgb)>& passes) {
    int n = 0;
    // Clipping keeps pixel() inside the image; an area wholly outside counts 0.
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += passes(image.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace rebus::screens::testing
