#include "screens/PushButton.h"

#include <QKeyEvent>

#include "screens/ButtonKeys.h"

namespace rebus::screens {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The style leaves a ring round the face for the default-button outline;
    // a button is a window of its own and covers whatever lies beneath it.
    setAutoFillBackground(true);
    // Draws the default-button outline while focused; no window has a default button.
    setAutoDefault(true);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (!handleButtonKey(this, event)) QPushButton::keyPressEvent(event);
}

}  // namespace rebus::screens
