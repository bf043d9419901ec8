#pragma once

#include <QImage>

class QPainter;

namespace rebus::screens {

// An image as drawn on a scaled screen: resampled smoothly to the device
// pixels it covers, with the ratio recorded so that it keeps its layout size.
// Alpha is premultiplied first, so transparent pixels bring no colour of
// their own into the edges they blend with. At a ratio of 1 the image itself.
QImage enlarged(const QImage& image, qreal ratio);

// The device pixel ratio of what the painter really paints on: the backing
// store of a scaled screen, or an image a window is rendered into.
qreal paintRatio(const QPainter& painter);

// Holds the enlargement of one image for the ratio it was last drawn at, so
// that painting does not resample again.
class EnlargedCache {
public:
    // `source` must show the same pixels on every call; a new size is taken
    // for a new image.
    const QImage& at(const QImage& source, qreal ratio);
    void release() { image_ = QImage(); }
    bool holds() const { return !image_.isNull(); }

private:
    QImage image_;
    QSize source_;
};

}  // namespace rebus::screens
