#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace rebus::x11 {

// Whether an X server answers at $DISPLAY.
bool displayAnswers();

// Only the program's own task-bar entry is listed: its windows ask the window
// manager to leave them out of the task bar and the pager. Must be called
// before the window is first mapped.
void keepOffTaskbar(QWidget* window);

// The frame the window manager will put around the window, asked for before
// the window is first mapped (_NET_REQUEST_FRAME_EXTENTS); nothing when the
// window manager does not answer within a moment.
std::optional<QMargins> frameExtents(QWidget* window);

// Asks for the user's attention the standard way, or stops asking: the
// urgency hint and the demands-attention state. Desktops without a task bar
// show a notice for it; task bars highlight the entry.
void demandAttention(QWidget* window, bool on);

// An empty shape: the window is neither seen nor hit by the mouse.
void makeShapeEmpty(QWidget* window);

}  // namespace rebus::x11
