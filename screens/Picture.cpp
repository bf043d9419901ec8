#include "screens/Picture.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace rebus::screens {

Picture::Picture(std::string name, std::unique_ptr<assets::PictureAsset> asset)
    : DrawnControl(std::move(name)), asset_(std::move(asset)) {}

void Picture::paint(QPainter& painter) {
    if (!asset_ || asset_->empty()) return;
    const auto pixels = asset_->pixels();  // decodes on the first paint, then held
    if (asset_->empty() || pixels.empty()) return;
    // A view of the held pixels that the control shows (a background may be
    // far larger than its window), drawn one to one or enlarged.
    const QSize reach = layoutScale_ == 1.0 ? rect().size()
                                            : QSize(int(std::ceil(rect().width() / layoutScale_ - 1e-6)),
                                                    int(std::ceil(rect().height() / layoutScale_ - 1e-6)));
    const QSize shown = QSize(asset_->width(), asset_->height()).boundedTo(reach);
    const QImage image(pixels.data(), shown.width(), shown.height(), asset_->width() * 3, QImage::Format_RGB888);
    drawEnlarged(painter, QPoint(0, 0), image, layoutScale_);
}

}  // namespace rebus::screens
