#include "screens/Picture.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace rebus::screens {

Picture::Picture(std::string name, PictureSizes sizes) : DrawnControl(std::move(name)), sizes_(std::move(sizes)) {}

void Picture::paint(QPainter& painter) {
    const PictureSizes::Choice chosen = sizes_.choose(paintRatio(painter), layoutScale_);
    if (!chosen.asset) return;
    assets::PictureAsset& asset = *chosen.asset;
    const auto pixels = asset.pixels();  // decodes on the first paint, then held
    if (asset.empty() || pixels.empty()) return;
    // A view of the held pixels that the control shows (a background may be
    // far larger than its window), drawn one to one or resampled.
    const int k = chosen.pixelsPerLayoutPixel;
    const QSize reach = layoutScale_ == 1.0 && k == 1
                            ? rect().size()
                            : QSize(int(std::ceil(rect().width() * k / layoutScale_ - 1e-6)),
                                    int(std::ceil(rect().height() * k / layoutScale_ - 1e-6)));
    // A part of the picture starts at its origin (at a layout scale of 1).
    const QSize from = QSize(chosen.origin.x(), chosen.origin.y()) * k;
    const QSize shown = QSize(asset.width(), asset.height()).boundedTo(reach - from);
    if (shown.isEmpty()) return;
    QImage image(pixels.data(), shown.width(), shown.height(), asset.width() * 3, QImage::Format_RGB888);
    image.setDevicePixelRatio(k);
    drawEnlarged(painter, chosen.origin, image, layoutScale_);
}

}  // namespace rebus::screens
