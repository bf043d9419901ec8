/*
 * Moves windows among the monitors by arithmetic on their rectangles. placeForShow measures the
 * window, picks a target from the full monitor geometries, then fits the rectangle into that
 * monitor's available area. Both steps work on a copy, so the widget itself moves at most once.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "flow/MonitorPlacement.h"
#include "screens/Form.h"

namespace rebus {

namespace {

ScreenRect toScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

void placeOnPrimaryMonitor(QWidget* window) {
    // Adds to the present position, so a second call would shift again: (40, 30) with the primary
    // at (1920, 0) becomes (1960, 30).
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        window->move(window->pos() + primary->geometry().topLeft());
}

void placeForShow(QWidget* window, const QWidget* reference) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<ScreenRect> monitors;
    for (const QScreen* s : screens) monitors.push_back(toScreenRect(s->geometry()));
    // The outer rectangle, frame included where the window manager has told it.
    QRect outer = window->frameGeometry();
    // Equal frame and client rectangles mean no frame is known yet, so a form supplies its fitted
    // one.
    if (const auto* form = dynamic_cast<const screens::Form*>(window); form && outer == window->geometry())
        outer = outer.marginsAdded(form->fittedFrame());
    ScreenRect rect = toScreenRect(outer);
    const int own = nearestMonitor(rect, monitors);
    if (own < 0) return;
    int target = own;
    if (reference && reference != window) target = nearestMonitor(toScreenRect(reference->frameGeometry()), monitors);
    if (target != own) {
        const Position p = placeOnMonitor(rect, monitors[own], monitors[target]);
        rect.left = p.left, rect.top = p.top;
    }
    const Position inside = moveInside(rect, toScreenRect(screens[target]->availableGeometry()));
    // Measured from the unmoved outer rectangle, so it covers both steps: from left 100 to 2020 is
    // a shift of 1920.
    const QPoint shift(inside.left - outer.left(), inside.top - outer.top());
    if (!shift.isNull()) window->move(window->pos() + shift);
}

}  // namespace rebus
