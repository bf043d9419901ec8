/*
 * Filters the application's events for windows and lets an InputGuard decide on each.
 * eventFilter() turns shows, keys and mouse buttons into guard events, deliver() hands them on,
 * and a verdict to withhold stops the event there. The guard looks at windows through the
 * callbacks made by screenOf(), which read FirstPaint's stamps and its clock, so the two can be
 * compared. FirstPaint is held by reference and must outlive this object.
 */
#include "app/ClickBurstGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include "app/FirstPaint.h"

namespace rebus {

namespace {

const QWindow* windowOf(ScreenWindow window) { return static_cast<const QWindow*>(window); }

GuardScreen screenOf(const FirstPaint& paint, std::function<bool(const QWindow*)> retiring) {
    GuardScreen screen;
    // Left unset when the caller gave no function: a wrapper around an empty one would throw when
    // called.
    if (retiring) screen.retiring = [retiring](ScreenWindow w) { return retiring(windowOf(w)); };
    screen.awaitingPaint = [&paint](ScreenWindow w) { return paint.awaited(windowOf(w)); };
    screen.paintedAt = [&paint](ScreenWindow w) -> std::optional<std::int64_t> { return paint.paintedAt(windowOf(w)); };
    screen.visible = [](ScreenWindow w) { return windowOf(w)->isVisible(); };
    screen.now = [&paint] { return std::int64_t(paint.now()); };
    return screen;
}

InputGuard::Burst burstOfDesktop() {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return {.intervalMs = std::uint64_t(hints->mouseDoubleClickInterval()),
            .distance = double(hints->mouseDoubleClickDistance())};
}

guard::Key keyOf(const QKeyEvent& event) { return {event.key(), event.nativeScanCode()}; }

}  // namespace

ClickBurstGuard::ClickBurstGuard(const FirstPaint& firstPaint, std::function<bool(const QWindow*)> retiring,
                                 KeyDown keyDown)
    : keyDown_(std::move(keyDown)), guard_(screenOf(firstPaint, std::move(retiring)), burstOfDesktop()) {
    // Of an application's filters the one installed last runs first: on a Show the guard hears of
    // the window before FirstPaint, installed earlier, lists it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ClickBurstGuard::deliver(const GuardEvent& event) {
    const GuardVerdict verdict = guard_.handle(event);
    // Over once the event and whatever it set off directly are handled.
    if (verdict.awaitHandled)
        QMetaObject::invokeMethod(this, [this] { guard_.handle(guard::Handled{}); }, Qt::QueuedConnection);
    return verdict.withhold;
}

void ClickBurstGuard::forget(QObject* window) {
    // The window's QObject part is all that is left; it starts where the
    // window did.
    guard_.handle(guard::Gone{static_cast<ScreenWindow>(window)});
}

bool ClickBurstGuard::eventFilter(QObject* watched, QEvent* event) {
    // Mouse events reach a window before its widgets: decide there.
    if (!watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        // Forgotten as it goes, before another window can take its address.
        connect(window, &QObject::destroyed, this, &ClickBurstGuard::forget, Qt::UniqueConnection);
        // With its default choice FirstPaint does not follow these two kinds, so no first paint is
        // recorded for them.
        return deliver(guard::Shown{window, window->type() == Qt::Popup || window->type() == Qt::ToolTip});
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return deliver(guard::KeyPress{window, keyOf(key), std::uint32_t(key.timestamp())});
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A round trip to the server, asked only where the answer matters.
        std::optional<bool> down;
        // Without a callback, for scan code 0 or for a key not held back, down stays empty and the
        // guard has just the repeat flag to go by.
        if (keyDown_ && key.nativeScanCode() != 0 && guard_.holdsBack(keyOf(key)))
            down = keyDown_(key.nativeScanCode());
        return deliver(guard::KeyRelease{window, keyOf(key), key.isAutoRepeat(), down, std::uint32_t(key.timestamp())});
    }
    // A double click has an event type of its own, which would pass unjudged through the default
    // case if it were not treated as a press.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        return deliver(guard::Press{window, press.timestamp(), press.globalPosition().x(), press.globalPosition().y()});
    }
    case QEvent::MouseButtonRelease: return deliver(guard::Release{});
    default: return false;
    }
}

}  // namespace rebus
