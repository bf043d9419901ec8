#include "screens/PushButton.h"

#include <QKeyEvent>

#include "screens/ButtonKeys.h"

namespace rebus::screens {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Draws the default-button outline while focused; no window has a default button.
    setAutoDefault(true);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (!handleButtonKey(this, event)) QPushButton::keyPressEvent(event);
}

}  // namespace rebus::screens
