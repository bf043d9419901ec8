#include "screens/Enlarged.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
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
    // An image drawn at twice the size has two of its pixels to a layout pixel.
    const qreal imageRatio = image.devicePixelRatio();
    if (image.isNull() || ratio * layoutScale == imageRatio) {
        painter.drawImage(at, image);
        return;
    }
    // Whole device pixels that cover the layout box, never short of it.
    const auto cover = [ratio, layoutScale, imageRatio](int pixels) {
        return std::ceil(pixels * layoutScale / imageRatio * ratio - 1e-6) / ratio;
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
    // So the source is converted to 32 bits first, and nothing scaled is
    // made or kept. A large opaque picture is converted and drawn a band of
    // rows at a time, each band clipped to the rows it owns and cut with two
    // rows more on either side for the blend: the band's pixels stay in the
    // cache while they are blended, and its buffer is small enough to be
    // reused from the heap, where a whole converted piece (2.6 MB for a
    // background) was fresh memory that the kernel faulted in and zeroed on
    // every paint.
    const QImage::Format fast = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const auto drawRows = [&](int top, int bottom) {  // source rows [top, bottom) of `source`
        const QRect rows(source.left(), top, source.width(), bottom - top);
        const QImage piece(image.constBits() + rows.y() * image.bytesPerLine() + rows.x() * image.depth() / 8,
                           rows.width(), rows.height(), image.bytesPerLine(), image.format());
        const QRectF target(at.x() + rows.x() * sx, at.y() + rows.y() * sy, rows.width() * sx, rows.height() * sy);
        painter.drawImage(target, image.format() == fast ? piece : piece.convertToFormat(fast));
    };
    // Rows a band owns: 96 KiB of 32-bit pixels, under the size at which
    // the C library maps fresh memory for a block.
    const int band = std::max(8, 96 * 1024 / (4 * source.width()));
    if (image.hasAlphaChannel() || image.format() == fast || source.height() <= band + 4) {
        drawRows(source.top(), source.bottom() + 1);
    } else {
        const int rowsEnd = source.bottom() + 1;
        for (int top = source.top(); top < rowsEnd; top += band) {
            const int bottom = std::min(top + band, rowsEnd);
            const qreal from = top == source.top() ? reach.top() : at.y() + top * sy;
            const qreal to = bottom == rowsEnd ? reach.bottom() : at.y() + bottom * sy;
            const QRectF owned = QRectF(reach.left(), from, reach.width(), to - from) & reach;
            if (owned.isEmpty()) continue;
            painter.save();
            painter.setClipRect(owned, Qt::IntersectClip);
            drawRows(std::max(0, top - 2), std::min(image.height(), bottom + 2));
            painter.restore();
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace rebus::screens
