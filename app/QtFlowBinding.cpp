#include "app/QtFlowBinding.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/X11Window.h"

namespace rebus {

void QtFlowBinding::adopt(WindowId id, QWidget* window) {
    windows_[indexOf(id)] = window;
    window->setProperty("rebusWindow", int(indexOf(id)));
    window->installEventFilter(this);
}

void QtFlowBinding::showWindow(WindowId id) {
    QWidget* w = windows_[indexOf(id)];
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
    const QVariant index = watched->property("rebusWindow");
    if (!flow_ || !index.isValid() || !watched->isWidgetType()) return false;
    const auto id = static_cast<WindowId>(index.toInt());
    switch (event->type()) {
    case QEvent::Close:
        // The flow decides what a close request does; the toolkit does nothing.
        event->ignore();
        flow_->closeRequested(id);
        return true;
    case QEvent::WindowActivate:
        flow_->activated(id);
        return false;
    default:
        return false;
    }
}

}  // namespace rebus
