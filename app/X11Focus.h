#pragma once

#include <cstdint>
#include <optional>

// The focus and the active window on the X server, and the keyboard's state:
// what the task-bar entry's policy and the input guard act on and ask.
namespace rebus::x11 {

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

// Whether the key with this keycode is down on the keyboard now, as the
// server knows it; nothing without an answer.
std::optional<bool> keyDown(uint32_t keycode);

}  // namespace rebus::x11
