#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "screens/DrawnControl.h"

namespace rebus::screens {

// A caption in an opaque box of the label's colour, exactly the size of the
// text; never transparent, never wrapped.
class Label : public DrawnControl {
public:
    Label(std::string name, QFont font, QColor textColor, QColor boxColor);

    const QString& caption() const { return caption_; }
    // Keeps Left and Top; measures the new text.
    void setCaption(const QString& caption);
    void setOrigin(QPoint topLeft);
    const QFont& font() const { return font_; }

    void paint(QPainter& painter) override;
    // The caption without the spaces that pad its box.
    QString spokenName() const override { return caption_.trimmed(); }

protected:
    void settle() const override;

private:
    void measure();

    QFont font_;
    QColor textColor_, boxColor_;
    QString caption_;
    int ascent_ = 0;  // of font_, measured with the caption
    bool measured_ = false;
};

}  // namespace rebus::screens
