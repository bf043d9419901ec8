#include "screens/Picture.h"

#include <QImage>
#include <QPainter>

namespace rebus::screens {

Picture::Picture(std::string name, std::unique_ptr<assets::PictureAsset> asset)
    : DrawnControl(std::move(name)), asset_(std::move(asset)) {}

void Picture::paint(QPainter& painter) {
    if (!asset_ || asset_->empty()) return;
    const auto pixels = asset_->pixels();  // decodes on the first paint, then held
    if (asset_->empty() || pixels.empty()) return;
    // A view of the held pixels, drawn one to one.
    const QImage image(pixels.data(), asset_->width(), asset_->height(), asset_->width() * 3,
                       QImage::Format_RGB888);
    painter.drawImage(QPoint(0, 0), enlarged_.at(image, paintRatio(painter)));
}

}  // namespace rebus::screens
