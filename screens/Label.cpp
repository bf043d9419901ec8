#include "screens/Label.h"

#include <QFontMetrics>
#include <QPainter>

#include "screens/Look.h"

namespace rebus::screens {

Label::Label(std::string name, QFont font, QColor textColor, QColor boxColor)
    : DrawnControl(std::move(name)), font_(std::move(font)), textColor_(textColor), boxColor_(boxColor) {}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    // Measuring matches the font, and a window's first fonts cost more than
    // the rest of its building: a label off the screen is measured when its
    // box is first asked for, which painting does first. One on the screen is
    // measured now, so that its old box and its new one are both repainted.
    measured_ = false;
    if (onScreen()) measure();
    update();
}

void Label::settle() const {
    // Measuring changes the box, not what the label is.
    if (!measured_) const_cast<Label*>(this)->measure();
}

void Label::setOrigin(QPoint topLeft) {
    setRect(QRect(topLeft, rect().size()));
    measure();
}

void Label::measure() {
    measured_ = true;
    const QFontMetrics metrics(font_);
    // An empty caption measures as one space; tabs are expanded.
    const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const int width = metrics.horizontalAdvance(QString(text).replace(u'\t', QStringLiteral("        ")));
    ascent_ = metrics.ascent();
    setRect(QRect(rect().topLeft(), QSize(width, metrics.height())));
}

void Label::paint(QPainter& painter) {
    settle();
    const QRect box(QPoint(0, 0), rect().size());
    painter.fillRect(box, boxColor_);
    painter.setFont(font_);
    const int baseline = ascent_;
    if (isEnabled()) {
        painter.setPen(textColor_);
        painter.drawText(QPoint(0, baseline), caption_);
    } else {
        painter.setPen(toQColor(Color::clBtnHighlight));
        painter.drawText(QPoint(1, baseline + 1), caption_);
        painter.setPen(toQColor(Color::clBtnShadow));
        painter.drawText(QPoint(0, baseline), caption_);
    }
}

}  // namespace rebus::screens
