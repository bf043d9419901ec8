#pragma once

#include <QPushButton>

namespace rebus::screens {

// The standard button. Its caption is always in the button-text colour,
// whatever colour its font names.
class PushButton : public QPushButton {
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace rebus::screens
