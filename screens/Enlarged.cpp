#include "screens/Enlarged.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace rebus::screens {

qreal paintRatio(const QPainter& painter) {
    // The painter's own device is the widget when its painting is redirected.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatio() : 1.0;
}

void drawEnlarged(QPainter& painter, QPoint at, const QImage& image) {
    const qreal ratio = paintRatio(painter);
    if (image.isNull() || ratio == 1.0) {
        painter.drawImage(at, image);
        return;
    }
    // Whole device pixels that cover the layout box, never short of it.
    const auto cover = [ratio](int layout) { return std::ceil(layout * ratio - 1e-6) / ratio; };
    const QRectF box(at, QSizeF(cover(image.width()), cover(image.height())));
    // The raster engine's bilinear blit reads the source rows it needs and
    // writes each covered device pixel once: no scaled copy is made.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(box, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace rebus::screens
