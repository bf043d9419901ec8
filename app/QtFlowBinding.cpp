#include "app/QtFlowBinding.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/FrameWatch.h"
#include "app/X11Window.h"
#include "flow/MonitorPlacement.h"
#include "screens/Form.h"

namespace rebus {

namespace {
bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
}  // namespace

QtFlowBinding::QtFlowBinding()
    : firstPaint_(steadyClock(), [this](const QWindow* window) { return ownWindow(window); }) {
    firstPaint_.onSettled([this] { if (!firstPaint_.anyAwaited()) retire(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

QtFlowBinding::~QtFlowBinding() = default;

void QtFlowBinding::adopt(WindowId id, QWidget* window) {
    windows_[indexOf(id)] = window;
    window->setProperty("rebusWindow", int(indexOf(id)));
    window->installEventFilter(this);
    // A window described by its outer size opens at that size, not first as
    // large as its client area and then smaller: its frame is asked for now,
    // long before the user can open it.
    if (auto* form = dynamic_cast<screens::Form*>(window); form && form->awaitsFrame() && onX11()) {
        if (!frameWatch_) frameWatch_ = std::make_unique<FrameWatch>();
        frameWatch_->await(form);
    }
}

namespace {

ScreenRect toScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// With several monitors, a window shown while another of the program's
// windows is active on a different monitor moves to that monitor.
void followActiveMonitor(QWidget* window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QWidget* active = QApplication::activeWindow();
    if (screens.size() < 2 || !active || active == window) return;
    std::vector<ScreenRect> monitors;
    for (const QScreen* s : screens) monitors.push_back(toScreenRect(s->geometry()));
    const ScreenRect rect = toScreenRect(window->frameGeometry());
    const int own = nearestMonitor(rect, monitors);
    const int target = nearestMonitor(toScreenRect(active->frameGeometry()), monitors);
    if (own < 0 || target < 0 || own == target) return;
    const Position p = placeOnMonitor(rect, monitors[own], monitors[target]);
    window->move(p.left, p.top);
}

}  // namespace

void QtFlowBinding::keepOffTaskbar(QWidget* window) const {
    // The window manager forgets a window's states whenever the window is
    // withdrawn, so they are asked for again before every map.
    if (onX11()) x11::keepOffTaskbar(window);
}

void QtFlowBinding::showWindow(WindowId id) {
    QWidget* w = windowOf(id);
    std::erase(retiring_, id);  // shown again before it went
    followActiveMonitor(w);
    if (!w->isVisible()) keepOffTaskbar(w);
    w->showNormal();
    bringForward(id);
}

void QtFlowBinding::raiseWindow(WindowId id) {
    QWidget* w = windowOf(id);
    // A window minimised through its own frame comes back as it was.
    if (w->windowState() & Qt::WindowMinimized) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
    }
    bringForward(id);
}

void QtFlowBinding::restoreWindow(WindowId id) {
    QWidget* w = windowOf(id);
    std::erase(retiring_, id);
    if (!w->isVisible()) keepOffTaskbar(w);
    w->setWindowState(stateWhenHidden_[indexOf(id)] & ~Qt::WindowMinimized);
    w->show();
}

void QtFlowBinding::hideWindow(WindowId id) {
    QWidget* w = windowOf(id);
    if (pending_ == id) pending_.reset();
    // The window manager forgets the states of a withdrawn window, and the
    // toolkit follows it: remember them for the program's restore.
    stateWhenHidden_[indexOf(id)] = w->windowState();
    if (!w->isVisible() || std::find(retiring_.begin(), retiring_.end(), id) != retiring_.end()) return;
    // The window leaves the screen once the handler that hid it is done and
    // the window it showed in its place, if any, is painted: the desktop
    // never shows through between the two. A window manager that keeps the
    // new window off the screen does not keep the old one on it for long.
    retiring_.push_back(id);
    QMetaObject::invokeMethod(this, [this] { if (!firstPaint_.anyAwaited()) retire(); }, Qt::QueuedConnection);
    QTimer::singleShot(kLongestRetirementMs, this, [this] { retire(); });
}

bool QtFlowBinding::ownWindow(const QWindow* window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const QWidget* w) { return w && w->windowHandle() == window; });
}

bool QtFlowBinding::retiring(const QWindow* window) const {
    return std::any_of(retiring_.begin(), retiring_.end(),
                       [&](WindowId id) { return windowOf(id)->windowHandle() == window; });
}

void QtFlowBinding::retire() {
    for (const WindowId id : std::exchange(retiring_, {})) {
        QWidget* w = windowOf(id);
        if (w->isActiveWindow()) inFront_ = false;  // until the next window takes over
        w->hide();
    }
}

void QtFlowBinding::activateWindow(WindowId id) { raiseWindow(id); }

void QtFlowBinding::bringForward(WindowId id) {
    QWidget* w = windowOf(id);
    pending_ = id;
    w->raise();
    w->activateWindow();
}

void QtFlowBinding::stopEventLoop() {
    // Queued behind the events already waiting, so they are handled first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                              Qt::QueuedConnection);
}

void QtFlowBinding::terminateProcess() {
    std::fflush(nullptr);
    std::exit(0);
}

void QtFlowBinding::applicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) inFront_ = false;
}

bool QtFlowBinding::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Close && type != QEvent::WindowActivate && type != QEvent::WindowStateChange) return false;
    const QVariant index = watched->property("rebusWindow");
    if (!flow_ || !index.isValid()) return false;
    const auto id = static_cast<WindowId>(index.toInt());
    auto* window = static_cast<QWidget*>(watched);
    switch (type) {
    case QEvent::WindowActivate:
        if (pending_ == id) pending_.reset();
        inFront_ = true;
        flow_->activated(id);
        return false;
    case QEvent::WindowStateChange: {
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        const bool now = window->windowState() & Qt::WindowMinimized;
        if (!was && now && flow_->visible(id) && minimizeProgram_) minimizeProgram_();
        return false;
    }
    default:
        // The flow decides what a close request does; the toolkit does nothing.
        event->ignore();
        flow_->closeRequested(id);
        return true;
    }
}

}  // namespace rebus
