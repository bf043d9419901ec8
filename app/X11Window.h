#pragma once

#include <QMargins>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace rebus::x11 {

// Whether an X server answers at $DISPLAY.
bool displayAnswers();

// Only the program's own task-bar entry is listed: its windows ask the window
// manager to leave them out of the task bar and the pager. Must be called
// before the window is mapped. `kept`: states to map it with besides.
void keepOffTaskbar(QWidget* window, const std::vector<uint32_t>& kept = {});
// The states the user gave the window through the window manager that the
// toolkit does not keep (shaded, on every desktop), which the window manager
// forgets when the window is withdrawn.
std::vector<uint32_t> userStates(QWidget* window);

// Asks the window manager for the frame it will put around the window, before
// the window is first mapped (_NET_REQUEST_FRAME_EXTENTS). It answers, when it
// does, by setting the property that frameExtents reads; isFrameExtents tells
// that property's change notice.
void requestFrameExtents(QWidget* window);
bool isFrameExtents(uint32_t atom);
// The frame the window manager has put or will put around the window, in the
// layout's pixels; nothing while it has not said.
std::optional<QMargins> frameExtents(QWidget* window);

// Asks for the user's attention the standard way, or stops asking: the
// urgency hint and the demands-attention state. Desktops without a task bar
// show a notice for it; task bars highlight the entry.
void demandAttention(QWidget* window, bool on);

// Asks the window manager to minimise a window it manages (WM_CHANGE_STATE
// Iconic), as a click on its minimise button would.
void requestIconic(QWidget* window);

// Whether a property change notice is of WM_STATE, and whether the window
// manager says the window is minimised (WM_STATE Iconic).
bool isWmState(uint32_t atom);
bool iconic(QWidget* window);
// Whether the window manager says so now on both counts the toolkit reads:
// WM_STATE Iconic and _NET_WM_STATE_HIDDEN.
bool iconicAndHidden(QWidget* window);
// Whether the user has rolled the window up into its title bar
// (_NET_WM_STATE_SHADED). openbox marks such a window iconic as well, and
// may unmap it: the toolkit then calls it minimised.
bool shaded(QWidget* window);

// The running window manager's name as it gives it (_NET_WM_NAME of its
// _NET_SUPPORTING_WM_CHECK window); empty when none says.
std::string windowManagerName();

// An empty shape: the window is neither seen nor hit by the mouse.
void makeShapeEmpty(QWidget* window);

}  // namespace rebus::x11
