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

void drawEnlarged(QPainter& painter, QPoint at, const QImage& image, qreal layoutScale) {
    const qreal ratio = paintRatio(painter);
    if (image.isNull() || ratio * layoutScale == 1.0) {
        painter.drawImage(at, image);
        return;
    }
    // Whole device pixels that cover the layout box, never short of it.
    const auto cover = [ratio, layoutScale](int pixels) {
        return std::ceil(pixels * layoutScale * ratio - 1e-6) / ratio;
    };
    const QRectF box(at, QSizeF(cover(image.width()), cover(image.height())));
    const qreal sx = box.width() / image.width(), sy = box.height() / image.height();
    // Only the source pixels under what this paint reaches, with one more on
    // every side for the blend. Cut from the whole picture's mapping, so that
    // pieces painted apart meet without a seam.
    const QRectF reach = painter.hasClipping() ? painter.clipBoundingRect() & box : box;
    if (reach.isEmpty()) return;
    const QRect source = QRect(QPoint(int(std::floor((reach.left() - at.x()) / sx)) - 1,
                                      int(std::floor((reach.top() - at.y()) / sy)) - 1),
                               QPoint(int(std::ceil((reach.right() - at.x()) / sx)) + 1,
                                      int(std::ceil((reach.bottom() - at.y()) / sy)) + 1)) &
                         image.rect();
    // The raster engine blends 32-bit pixels with its vectorised bilinear
    // path; from 24-bit ones it fetches pixel by pixel, four times the work.
    // Converting just this piece first is the cheaper way, and it is dropped
    // at once: nothing scaled is made or kept.
    const QImage::Format fast = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage piece(image.constBits() + source.y() * image.bytesPerLine() + source.x() * image.depth() / 8,
                       source.width(), source.height(), image.bytesPerLine(), image.format());
    const QRectF target(at.x() + source.x() * sx, at.y() + source.y() * sy, source.width() * sx, source.height() * sy);
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image.format() == fast ? piece : piece.convertToFormat(fast));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace rebus::screens
