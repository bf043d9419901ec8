#include "app/QtFlowBinding.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/X11Window.h"
#include "app/WindowPlacement.h"
#include "screens/Form.h"

namespace rebus {

QtFlowBinding::QtFlowBinding() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

void QtFlowBinding::adopt(WindowId id, QWidget* window) {
    windows_[indexOf(id)] = window;
    placeOnPrimaryMonitor(window);
    window->setProperty("rebusWindow", int(indexOf(id)));
    window->installEventFilter(this);
}

namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void QtFlowBinding::keepOffTaskbar(QWidget* window) const {
    // The window manager forgets a window's states whenever the window is
    // withdrawn, so they are asked for again before every map.
    if (onX11()) x11::keepOffTaskbar(window);
}

void QtFlowBinding::showWindow(WindowId id) {
    QWidget* w = windowOf(id);
    if (!w->isVisible()) {
        keepOffTaskbar(w);
        placeForShow(w, playersWindow(w));
        // A window described by its outer size opens at that size, not
        // first as large as its client area and then smaller.
        auto* form = dynamic_cast<screens::Form*>(w);
        if (onX11() && form && form->awaitsFrame()) {
            const QPoint outer = w->pos();  // no frame is known yet: the frame's corner
            if (const auto frame = x11::frameExtents(w)) {
                form->fitFrame(*frame);
                // Once the frame is known the window's position is its client
                // area's: the frame's corner stays at the designed place.
                w->move(outer + QPoint(frame->left(), frame->top()));
            }
        }
    }
    w->showNormal();
    bringForward(id);
}

QWidget* QtFlowBinding::playersWindow(const QWidget* shown) const {
    QWidget* active = QApplication::activeWindow();
    if (active && active != shown && active->property("rebusWindow").isValid()) return active;
    // A handler may hide its own window before it shows the next.
    return lastActive_ != shown ? lastActive_.data() : nullptr;
}

void QtFlowBinding::raiseWindow(WindowId id) {
    QWidget* w = windowOf(id);
    // A Wayland compositor never tells a client that it minimised one of its
    // windows, and has no request to bring one back: a window shown again is
    // mapped anew, which brings it back wherever it was.
    if (onWayland() && w->isVisible() && !w->isActiveWindow()) {
        w->hide();
        w->show();
    }
    activateWindow(id);
}

void QtFlowBinding::activateWindow(WindowId id) {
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
    if (!w->isVisible()) keepOffTaskbar(w);
    w->setWindowState(stateWhenHidden_[indexOf(id)] & ~Qt::WindowMinimized);
    w->show();
}

void QtFlowBinding::hideWindow(WindowId id) {
    QWidget* w = windowOf(id);
    if (pending_ == id) pending_.reset();
    if (w->isActiveWindow()) inFront_ = false;  // until the next window takes over
    // The window manager forgets the states of a withdrawn window, and the
    // toolkit follows it: remember them for the program's restore.
    stateWhenHidden_[indexOf(id)] = w->windowState();
    w->hide();
}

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
        lastActive_ = window;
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
