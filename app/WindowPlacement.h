#pragma once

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

}  // namespace rebus
