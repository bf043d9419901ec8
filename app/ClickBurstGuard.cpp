#include "app/ClickBurstGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/FirstPaint.h"
#include "flow/Timings.h"

namespace rebus {

ClickBurstGuard::ClickBurstGuard(const FirstPaint& firstPaint, std::function<bool(const QWindow*)> retiring,
                                 KeyDown keyDown)
    : firstPaint_(firstPaint), retiring_(std::move(retiring)), keyDown_(std::move(keyDown)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ClickBurstGuard::held(const QWindow* window) {
    if (retiring_ && retiring_(window)) return true;
    std::erase_if(shownByInput_, [this](const QPointer<QWindow>& w) {
        if (!w || !w->isVisible()) return true;
        const auto painted = firstPaint_.paintedAt(w);
        return !firstPaint_.awaited(w) && (!painted || firstPaint_.now() - *painted >= timing::kReactionMs);
    });
    return std::find(shownByInput_.begin(), shownByInput_.end(), window) != shownByInput_.end();
}

void ClickBurstGuard::noteInput(std::optional<Key> down) {
    keyDownWhileHandled_ = down;
    if (handlingInput_) return;
    handlingInput_ = true;
    // Over once the event and whatever it set off directly are handled.
    QMetaObject::invokeMethod(this, [this] {
        handlingInput_ = false;
        keyDownWhileHandled_.reset();
    }, Qt::QueuedConnection);
}

ClickBurstGuard::Key ClickBurstGuard::keyOf(const QKeyEvent& event) {
    return {event.key(), event.nativeScanCode()};
}

bool ClickBurstGuard::holdsBack(const QKeyEvent& event) const {
    if (!heldKey_) return false;
    // The same key on the keyboard: Enter and the keypad's Enter are two.
    if (heldKey_->scanCode != 0 && event.nativeScanCode() != 0) return event.nativeScanCode() == heldKey_->scanCode;
    return event.key() == heldKey_->key;
}

bool ClickBurstGuard::letGo(const QKeyEvent& release) const {
    if (keyDown_ && release.nativeScanCode() != 0)
        if (const std::optional<bool> down = keyDown_(release.nativeScanCode())) return !*down;
    return !release.isAutoRepeat();
}

// A burst goes on while its presses come within the desktop's double-click
// time of each other and near the press that began it.
bool ClickBurstGuard::inBurst(const QWindow* window, const QMouseEvent& press) const {
    if (burstWindow_ != window) return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF d = press.globalPosition() - burstPos_;
    return press.timestamp() - burstTime_ <= ulong(hints->mouseDoubleClickInterval()) &&
           std::hypot(d.x(), d.y()) <= hints->mouseDoubleClickDistance();
}

bool ClickBurstGuard::eventFilter(QObject* watched, QEvent* event) {
    // Mouse events reach a window before its widgets: decide there.
    if (!watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        // Shown while a click or a key is being handled: the handlers run
        // while the release (or the key) is delivered. A key still down
        // would go on into the new window.
        if (handlingInput_ && window->type() != Qt::Popup && window->type() != Qt::ToolTip) {
            shownByInput_.emplace_back(window);
            if (keyDownWhileHandled_) heldKey_ = keyDownWhileHandled_;
        }
        return false;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (holdsBack(key)) return true;
        if (held(window)) {
            heldKey_ = keyOf(key);
            return true;
        }
        heldKey_.reset();
        noteInput(keyOf(key));
        return false;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (holdsBack(key)) {
            if (letGo(key)) heldKey_.reset();
            return true;
        }
        // A release that repeats is followed by the next press.
        noteInput(key.isAutoRepeat() ? std::optional(keyOf(key)) : std::nullopt);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        const bool beginsBurst = held(window);
        if (beginsBurst || inBurst(window, press)) {
            if (beginsBurst) {
                burstWindow_ = window;
                burstPos_ = press.globalPosition();
            }
            burstTime_ = press.timestamp();
            swallowRelease_ = true;
            return true;
        }
        burstWindow_.clear();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        noteInput();
        return false;
    default:
        return false;
    }
}

}  // namespace rebus
