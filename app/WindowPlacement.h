#pragma once

#include <functional>

class QObject;
class QWidget;

namespace rebus {

// Every rule of where the program's windows stand on the desktop's monitors.

// Designed positions count from the primary monitor's top-left corner: moves a
// freshly built window there.
void placeOnPrimaryMonitor(QWidget* window);

// Where a window goes as it is shown: to the monitor of the window the player
// was using (reference; none at the first window, which stays where it
// stands), and the least distance that keeps it whole inside that monitor's
// work area. On a monitor large enough nothing moves.
void placeForShow(QWidget* window, const QWidget* reference);

// Calls `changed` (queued, once the toolkit has taken the change in) whenever
// the monitors change during the run: one added or removed, the primary one
// changed, one's size or work area changed. Stops with `owner`.
void followMonitorChanges(QObject* owner, std::function<void()> changed);

// A window on the screen as the monitors change: the least move that keeps
// it whole inside the work area of the monitor nearest to it.
void keepOnMonitor(QWidget* window);

}  // namespace rebus
