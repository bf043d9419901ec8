/*
 * Lists the windows being shown and stamps each with the clock after its first paint while
 * exposed. An application-wide event filter drives this: a Show starts a fresh entry, a widget's
 * Paint queues painted() for its window, and a Hide drops the entry. The settled_ callback runs
 * after the list has been changed, so it can ask anyAwaited() for the new state.
 */
#include "app/FirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace rebus {

MsClock steadyClock() {
    return [] {
        // One timer serves the whole process, started by the first reading, so times from separate
        // clocks made here can be compared.
        static QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return timer.elapsed();
    };
}

FirstPaint::FirstPaint(MsClock clock, Follows follows) : clock_(std::move(clock)), follows_(std::move(follows)) {
    if (!follows_)
        follows_ = [](const QWindow* w) { return w->type() != Qt::Popup && w->type() != Qt::ToolTip; };
    QCoreApplication::instance()->installEventFilter(this);
}

// The pointer goes into the vector: it is good only until an entry is added or erased.
FirstPaint::Shown* FirstPaint::find(const QWindow* window) {
    const auto it = std::find_if(shown_.begin(), shown_.end(), [window](const Shown& s) { return s.window == window; });
    return it == shown_.end() ? nullptr : &*it;
}

const FirstPaint::Shown* FirstPaint::find(const QWindow* window) const {
    return const_cast<FirstPaint*>(this)->find(window);
}

bool FirstPaint::awaited(const QWindow* window) const {
    const Shown* s = find(window);
    return s && !s->paintedAt;
}

bool FirstPaint::anyAwaited() const {
    // A window destroyed without a Hide leaves an entry with a null pointer until the next
    // clean-up; it must not count as awaited.
    return std::any_of(shown_.begin(), shown_.end(), [](const Shown& s) { return s.window && !s.paintedAt; });
}

std::optional<qint64> FirstPaint::paintedAt(const QWindow* window) const {
    const Shown* s = find(window);
    return s ? s->paintedAt : std::nullopt;
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (auto* window = qobject_cast<QWindow*>(watched); window && follows_(window)) {
            // A window shown again without a Hide loses its old stamp here and waits anew.
            std::erase_if(shown_, [window](const Shown& s) { return !s.window || s.window == window; });
            shown_.push_back({window, std::nullopt, false});
        }
        break;
    case QEvent::Hide:
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            // Asked before the erase, after which the window would no longer be found.
            const bool waited = awaited(window);
            std::erase_if(shown_, [window](const Shown& s) { return !s.window || s.window == window; });
            if (waited && settled_) settled_();
        }
        break;
    case QEvent::Paint:
        // A widget is painted into its window's store, which is put on the
        // screen once every widget of that round is painted: the window
        // counts as painted when the round is over.
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            QWindow* window = widget->window()->windowHandle();
            Shown* s = window ? find(window) : nullptr;
            // The flag lets one round queue a single stamp: with 20 widgets painted, the first
            // queues it and the other 19 do nothing.
            if (s && !s->paintedAt && !s->stampQueued && window->isExposed()) {
                s->stampQueued = true;
                QMetaObject::invokeMethod(this, [this, w = QPointer<QWindow>(window)] { if (w) painted(w); },
                                          Qt::QueuedConnection);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void FirstPaint::painted(QWindow* window) {
    Shown* s = find(window);
    // A window hidden before the queued call ran has no entry left, and gets no stamp.
    if (!s || s->paintedAt) return;
    s->paintedAt = clock_();
    if (settled_) settled_();
}

}  // namespace rebus
