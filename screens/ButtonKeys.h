#pragma once

class QAbstractButton;
class QKeyEvent;

namespace rebus::screens {

// Keys every button answers alike: Enter clicks it at once, the arrow keys
// move the focus along the tab order. Returns whether the key was used.
bool handleButtonKey(QAbstractButton* button, QKeyEvent* event);

}  // namespace rebus::screens
