#include "app/TaskbarEntry.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>

#include "flow/WindowFlow.h"
#include "app/X11Window.h"

namespace rebus {

QString taskbarTitle(const QString& programPath) {
    const QString base = QFileInfo(programPath).fileName().section(u'.', 0, 0);
    if (base.isEmpty()) return base;
    return base.left(1).toUpper() + base.mid(1).toLower();
}

TaskbarEntry::TaskbarEntry(WindowFlow& flow, const QString& title, const QIcon& icon)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), flow_(flow) {
    setWindowTitle(title);
    setWindowIcon(icon);
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TaskbarEntry::present() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) x11::makeShapeEmpty(this);
    showMinimized();
}

void TaskbarEntry::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (wasMinimized && !minimized)
        flow_.taskbarRestored();
    else if (!wasMinimized && minimized)
        flow_.taskbarMinimized();
}

void TaskbarEntry::closeEvent(QCloseEvent* event) {
    event->ignore();
    flow_.taskbarCloseRequested();
}

bool TaskbarEntry::event(QEvent* event) {
    // The entry itself is never the window the user works in: pass the
    // activation on to the program's active window.
    if (event->type() == QEvent::WindowActivate) flow_.taskbarActivated();
    return QWidget::event(event);
}

}  // namespace rebus
