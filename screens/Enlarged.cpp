#include "screens/Enlarged.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace rebus::screens {

QImage enlarged(const QImage& image, qreal ratio) {
    if (image.isNull() || ratio == 1.0) return image;
    // Whole device pixels that cover the layout box, never short of it.
    const QSize device(int(std::ceil(image.width() * ratio - 1e-6)), int(std::ceil(image.height() * ratio - 1e-6)));
    const QImage source = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                  : image.convertToFormat(QImage::Format_RGB32);
    QImage out = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(ratio);
    return out;
}

qreal paintRatio(const QPainter& painter) {
    // The painter's own device is the widget when its painting is redirected.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatio() : 1.0;
}

const QImage& EnlargedCache::at(const QImage& source, qreal ratio) {
    if (ratio == 1.0) {
        image_ = QImage();
        return source;
    }
    if (image_.isNull() || image_.devicePixelRatio() != ratio || source.size() != source_) {
        image_ = enlarged(source, ratio);
        source_ = source.size();
    }
    return image_;
}

}  // namespace rebus::screens
