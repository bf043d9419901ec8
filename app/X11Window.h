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

// The window the window manager calls active (_NET_ACTIVE_WINDOW), 0 for
// none; whether a property change notice is of it; the root window.
uint32_t activeWindow();
bool isActiveWindow(uint32_t atom);
uint32_t rootWindow();
// Has the server tell the program of every property change on the root
// window, whatever the toolkit selects there for itself.
void selectRootPropertyChanges();

// Asks the window manager to activate a window as a window switcher does, if
// it still manages the window; false when it does not.
bool activate(uint32_t window);

// The running window manager's name as it gives it (_NET_WM_NAME of its
// _NET_SUPPORTING_WM_CHECK window); empty when none says.
std::string windowManagerName();

// Whether the window is one of the program's (menus and tool tips among them).
bool ownWindow(uint32_t window);

// Gives the input focus to `through` and at once back to `window`, which
// holds it, if it does; the sequence numbers of the two requests.
struct FocusPass {
    uint32_t first, second;  // the requests' full sequence numbers
};
std::optional<FocusPass> passFocusThrough(uint32_t through, uint32_t window);
// Gives the input focus to the window if it is viewable, as of the server
// time `time`: the server ignores the request if the focus has moved since.
void giveFocus(uint32_t window, uint32_t time);

// An empty shape: the window is neither seen nor hit by the mouse.
void makeShapeEmpty(QWidget* window);

// Whether the key with this keycode is down on the keyboard now, as the
// server knows it; nothing without an answer.
std::optional<bool> keyDown(uint32_t keycode);

}  // namespace rebus::x11
