#include "app/QtFlowBinding.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "flow/MonitorPlacement.h"
#include "app/X11Window.h"

namespace rebus {

void QtFlowBinding::adopt(WindowId id, QWidget* window) {
    windows_[indexOf(id)] = window;
    window->setProperty("rebusWindow", int(indexOf(id)));
    window->installEventFilter(this);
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

void QtFlowBinding::showWindow(WindowId id) {
    QWidget* w = windows_[indexOf(id)];
    followActiveMonitor(w);
    if (!shownBefore_[indexOf(id)]) {
        shownBefore_[indexOf(id)] = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) x11::keepOffTaskbar(w);
    }
    w->showNormal();
    w->raise();
    w->activateWindow();
}

void QtFlowBinding::raiseWindow(WindowId id) {
    QWidget* w = windows_[indexOf(id)];
    w->raise();
    w->activateWindow();
}

void QtFlowBinding::hideWindow(WindowId id) { windows_[indexOf(id)]->hide(); }

void QtFlowBinding::activateWindow(WindowId id) {
    QWidget* w = windows_[indexOf(id)];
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

bool QtFlowBinding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close && event->type() != QEvent::WindowActivate) return false;
    const QVariant index = watched->property("rebusWindow");
    if (!flow_ || !index.isValid()) return false;
    const auto id = static_cast<WindowId>(index.toInt());
    if (event->type() == QEvent::WindowActivate) {
        flow_->activated(id);
        return false;
    }
    // The flow decides what a close request does; the toolkit does nothing.
    event->ignore();
    flow_->closeRequested(id);
    return true;
}

}  // namespace rebus
