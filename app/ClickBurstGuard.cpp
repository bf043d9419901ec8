#include "app/ClickBurstGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <cmath>

namespace rebus {

ClickBurstGuard::ClickBurstGuard() { QCoreApplication::instance()->installEventFilter(this); }

bool ClickBurstGuard::inBurst(const QMouseEvent& press) const {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF d = press.globalPosition() - burstPos_;
    return press.timestamp() - burstTime_ <= ulong(hints->mouseDoubleClickInterval()) &&
           std::hypot(d.x(), d.y()) <= hints->mouseDoubleClickDistance();
}

bool ClickBurstGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        lastInputWasClick_ = false;
        return false;
    case QEvent::Show:
        // A window shown while a click is being handled (menus open on the
        // press, and are no window of the program's own).
        if (watched->isWindowType() && lastInputWasClick_ &&
            static_cast<QWindow*>(watched)->type() != Qt::Popup) {
            shielded_ = static_cast<QWindow*>(watched);
            burstTime_ = releaseTime_;
            burstPos_ = releasePos_;
        }
        return false;
    default:
        break;
    }
    // Mouse events reach a window before its widgets: decide there.
    if (!watched->isWindowType()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        if (shielded_ == watched && inBurst(press)) {
            burstTime_ = press.timestamp();  // the burst goes on while the presses come quickly
            swallowRelease_ = true;
            return true;
        }
        shielded_.clear();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto& release = static_cast<const QMouseEvent&>(*event);
        if (swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        lastInputWasClick_ = true;
        releaseTime_ = release.timestamp();
        releasePos_ = release.globalPosition();
        return false;
    }
    default:
        return false;
    }
}

}  // namespace rebus
