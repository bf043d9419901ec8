#include "app/TaskbarEntry.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>

#include "flow/WindowFlow.h"
#include "app/EntryActivation.h"
#include "app/EntryFocusOrder.h"
#include "app/PointerPressWatch.h"
#include "app/QtFlowBinding.h"
#include "app/Timings.h"
#include "app/X11Window.h"

namespace rebus {

QString taskbarTitle(const QString& programPath) {
    const QString base = QFileInfo(programPath).fileName().section(u'.', 0, 0);
    if (base.isEmpty()) return base;
    return base.left(1).toUpper() + base.mid(1).toLower();
}

TaskbarEntry::TaskbarEntry(WindowFlow& flow, QtFlowBinding& binding, const QString& title, const QIcon& icon)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), flow_(flow), binding_(binding) {
    setWindowTitle(title);
    setWindowIcon(icon);
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

TaskbarEntry::~TaskbarEntry() { binding_.onActiveWindowChanged({}); }

void TaskbarEntry::present() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        flow_.taskbarRestored();
        return;
    }
    presented_ = true;
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (onX11) x11::makeShapeEmpty(this);
    showMinimized();
    if (onX11) {
        // mutter takes the map request of a window that asks to start
        // minimised for a request to show it: it minimises the window as it
        // manages it and restores it at once. Asked to minimise it in the
        // same breath, right behind the map request, it minimises it again
        // before it ever shows it. Shown first, the window stays on the
        // screen however often it is asked again (mutter 43 counts it
        // minimised already). The others have minimised it by then, and
        // the request changes nothing.
        x11::requestIconic(this);
        // The quiz waits for the user: where no task bar shows the entry,
        // the desktop tells the user so.
        x11::demandAttention(this, true);
        presses_ = std::make_unique<PointerPressWatch>();
        if (const auto route = EntryFocusOrder::routeUnder(x11::windowManagerName())) {
            focusOrder_ = std::make_unique<EntryFocusOrder>(uint32_t(winId()), binding_.activeWindow(), *route, [this] {
                return !binding_.pendingActivation() && !binding_.windowJustLeft();
            });
            binding_.onActiveWindowChanged(
                [order = focusOrder_.get()](uint32_t active, uint32_t time) { order->activeChanged(active, time); });
        }
    }
}

void TaskbarEntry::minimizeProgram() {
    if (presented_ && !(windowState() & Qt::WindowMinimized)) showMinimized();
}

void TaskbarEntry::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (wasMinimized && !minimized) {
        const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
        if (onX11 && presented_) {
            // The toolkit reports the state it read at a property's change,
            // which may be out of date by the time the report arrives.
            switch (start_.restoreReported(x11::iconicAndHidden(this))) {
            case EntryStart::Step::Restored: break;
            case EntryStart::Step::AskAgainLater:
                QTimer::singleShot(timing::kAskAgainMs, this, [this] { askAgainIfStillShown(); });
                return;
            default: return;
            }
        }
        if (onX11) x11::demandAttention(this, false);
        flow_.taskbarRestored();
    }
    else if (!wasMinimized && minimized)
        flow_.taskbarMinimized();
}

void TaskbarEntry::askAgainIfStillShown() {
    if (start_.askAgainDue(x11::iconic(this)) != EntryStart::Step::AskAgain) return;
    if (!(windowState() & Qt::WindowMinimized)) showMinimized();
    QTimer::singleShot(timing::kAskAgainMs, this, [this] {
        if (start_.giveWayDue(isVisible(), x11::iconic(this)) == EntryStart::Step::GiveWay) giveWay();
    });
}

void TaskbarEntry::closeEvent(QCloseEvent* event) {
    event->ignore();
    flow_.taskbarCloseRequested();
}

bool TaskbarEntry::nativeEvent(const QByteArray& eventType, void* message, qintptr*) {
    if (start_.iconicEverSeen() || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (x11::isWmState(notice->atom) && x11::iconic(this)) {
        start_.iconicSeen();
        // Minimised, it asks for attention again: a window manager drops
        // the request of a window it shows or has just focused (mutter
        // while the entry is on its way back to the minimised state).
        x11::demandAttention(this, true);
    }
    return false;
}

bool TaskbarEntry::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activatedByDesktop();
    return QWidget::event(event);
}

void TaskbarEntry::activatedByDesktop() {
    // What the display has told of presses and keys so far, read before the
    // clock: a key's release read after it would count from after the
    // activation, and the key chord that chose the entry would go unseen.
    const bool watched = presses_ && presses_->watching();
    const std::optional<qint64> press = watched ? presses_->lastPress() : std::nullopt;
    const std::optional<qint64> key = watched ? presses_->lastKey() : std::nullopt;
    const qint64 now = steadyClock()();
    // Restoring the entry activates it too; the restore brings the windows back.
    if (windowState() & Qt::WindowMinimized) {
        broughtForward_ = now;
        return;
    }
    // With one of the program's windows in front, a click on the entry's
    // button minimises the program, and Alt+Tab choosing it (xfwm4) goes on
    // to the program used before. The desktop also activates the entry for
    // what is neither: a command (wmctrl -a), or the focus passed here while
    // a window the program asked for is on its way, or as one of its windows
    // leaves the screen (Alt+F4 on the rules). The entry itself is never the
    // window the user works in: those activations go on to the program's
    // active window. A window the window manager has just minimised passes
    // the focus here too: the program goes with it, as it does once the
    // minimise is reported.
    EntryActivation activation;
    activation.programInFront = binding_.programInFront();
    activation.windowMinimized = activation.programInFront && binding_.windowManagerMinimizedOne();
    // One click or key chord brings the program forward once: mutter
    // activated the entry a second time for one Alt+Tab from another
    // program, after the first had brought the quiz to the front, where it
    // would have been taken for a second Alt+Tab, away from the quiz again.
    const bool echo = broughtForward_ && now - *broughtForward_ <= timing::kClickToActivationMs;
    activation.windowManagersOwn = binding_.pendingActivation() || binding_.windowJustLeft() || echo;
    activation.pressesWatched = watched;
    if (press) activation.msSincePress = now - *press;
    if (key) activation.msSinceKey = now - *key;
    if (!activation.programInFront) broughtForward_ = now;
    switch (respond(activation)) {
    case EntryResponse::MinimiseProgram: minimizeProgram(); break;
    case EntryResponse::LeaveProgram:
        // The quiz stays as it is behind the program the user goes back to.
        if (x11::activate(binding_.lastOtherActive())) break;
        [[fallthrough]];
    case EntryResponse::PassOn:
        if (activation.programInFront) passOnOnceSettled();
        else flow_.taskbarActivated();
        break;
    }
}

void TaskbarEntry::giveWay() {
    presented_ = false;
    binding_.onActiveWindowChanged({});
    focusOrder_.reset();
    presses_.reset();
    x11::demandAttention(this, false);
    hide();
    if (noMinimisedWindows_) noMinimisedWindows_();
    flow_.taskbarRestored();
}

void TaskbarEntry::passOnOnceSettled() {
    // xfwm4 passes the focus here from a window it minimises before it marks
    // that window minimised (timing::kSettleMs). Once the mark is in, the
    // program has gone along with the window; and if the window manager has
    // moved the focus on by itself, nothing is left to do.
    QTimer::singleShot(timing::kSettleMs, this, [this] {
        if (isActiveWindow() && !(windowState() & Qt::WindowMinimized)) flow_.taskbarActivated();
    });
}

}  // namespace rebus
