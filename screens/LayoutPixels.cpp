#include "screens/LayoutPixels.h"

#include <QImage>
#include <QPainter>

#include "screens/Enlarged.h"

namespace rebus::screens {

void paintAtLayoutPixels(QPainter& painter, const QRect& box, const std::function<void(QPainter&)>& paint) {
    if (paintRatio(painter) == 1.0) {
        paint(painter);
        return;
    }
    if (box.isEmpty()) return;
    QImage layout(box.size(), QImage::Format_ARGB32_Premultiplied);
    layout.fill(Qt::transparent);
    {
        QPainter p(&layout);
        // What the drawing may take from the painter it was meant for.
        p.setPen(painter.pen());
        p.setBrush(painter.brush());
        p.setFont(painter.font());
        p.setBackground(painter.background());
        p.setBackgroundMode(painter.backgroundMode());
        p.translate(-box.topLeft());
        p.setBrushOrigin(painter.brushOrigin());
        paint(p);
    }
    // Each device pixel takes the one layout pixel it lies in: no blending,
    // so a line stays solid and meets the next with no gap between them.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(box), layout);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace rebus::screens
