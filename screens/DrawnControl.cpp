#include "screens/DrawnControl.h"

#include "screens/ClientArea.h"

namespace rebus::screens {

void DrawnControl::setRect(QRect r) {
    if (r == rect_) return;
    const QRect old = rect_;
    rect_ = r;
    if (area_ && visible_) area_->update(old.united(r));
}

void DrawnControl::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    update();
    if (area_) area_->drawnShownOrHidden(this);
}

void DrawnControl::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    update();
}

void DrawnControl::update() {
    // A client area off the screen ignores updates; asking for the box of a
    // control there could make it measure itself before it is needed.
    if (onScreen()) area_->update(rect());
}

bool DrawnControl::onScreen() const { return area_ && area_->isVisible(); }

}  // namespace rebus::screens
