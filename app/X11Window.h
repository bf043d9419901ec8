#pragma once

class QWidget;

namespace rebus::x11 {

// Whether an X server answers at $DISPLAY.
bool displayAnswers();

// Only the program's own task-bar entry is listed: its windows ask the window
// manager to leave them out of the task bar and the pager. Must be called
// before the window is first mapped.
void keepOffTaskbar(QWidget* window);

// An empty shape: the window is neither seen nor hit by the mouse.
void makeShapeEmpty(QWidget* window);

}  // namespace rebus::x11
