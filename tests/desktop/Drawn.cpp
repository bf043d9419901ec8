/*
 * Builds reference images and text sizes through the quiz's own decoder and font conversion, for
 * comparison with screenshots.
 */
#include "Drawn.h"

#include <QFontMetrics>
#include <QPainter>

#include "assets/EmbeddedFiles.h"
#include "screens/Look.h"

namespace rebus::desktop {

QImage decodedPicture(std::string_view file, assets::PictureRole role) {
    assets::PictureAsset asset = assets::PictureAsset::jpeg("test", role, assets::embeddedFile(file));
    const auto pixels = asset.pixels();
    if (pixels.empty()) return {};
    // Rows are packed, so the stride is explicit: 225 pixels take 675 bytes, where QImage would
    // assume 676. The copy owns its pixels, which must outlive the local asset.
    return QImage(pixels.data(), asset.width(), asset.height(), asset.width() * 3, QImage::Format_RGB888).copy();
}

QSize textSize(const screens::Font& font, const QString& text) {
    const QFontMetrics metrics(screens::toQFont(font));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int lineHeight(const screens::Font& font) { return QFontMetrics(screens::toQFont(font)).height(); }

QImage drawnText(const screens::Font& font, const QString& text) {
    QImage image(textSize(font, text), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(screens::toQFont(font));
    painter.setPen(Qt::black);
    // The point given is the baseline's, so the ascent puts the line's top at row 0.
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), text);
    return image;
}

}  // namespace rebus::desktop
