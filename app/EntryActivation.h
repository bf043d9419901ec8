#pragma once

#include <QtGlobal>
#include <optional>

namespace rebus {

// What the task-bar entry's activation stands for, the entry not minimised.
struct EntryActivation {
    // One of the program's windows was in front.
    bool programInFront = false;
    // The window manager has just minimised one of the program's windows
    // and passed the focus to the entry: the whole program goes with it.
    bool windowMinimized = false;
    // The program has asked for one of its windows to be activated, or one
    // has just left the screen: the window manager passes the focus on then,
    // to any window it likes.
    bool windowManagersOwn = false;
    // Whether the program learns of pointer presses on the display at all,
    // and how long ago the last press or release was, if there was one.
    bool pressesWatched = false;
    std::optional<qint64> msSincePress;
    // How long ago the last key press or release was, if there was one.
    std::optional<qint64> msSinceKey;
};

enum class EntryResponse {
    MinimiseProgram,  // a click on the entry's task-bar button
    PassOn,           // to the program's active window
    LeaveProgram,     // for the window that was active before the program
};

// A click on the entry's button ends with a release that the activation
// follows closely; so does a key chord that chooses the entry in the window
// manager's switcher (Alt+Tab): "closely" is timing::kClickToActivationMs.
// With the program in front, the user meant to leave it: xfwm4
// lists windows in the order they last held the focus, leaves out those kept
// off the task bar (all of the program's but the entry) and passes over the
// first one listed, taking it for the window in front; from the program, its
// Alt+Tab skips the program used last and picks the next one, the entry
// among them.
//
// A click on the entry's button minimises the program in front, and so does
// the window manager's minimise of one of its windows; a key chord leaves
// the program for the one used before it; any other activation of the entry
// goes on to the program's active window. Without word of presses, every
// activation with the program in front is taken for a click.
EntryResponse respond(const EntryActivation& activation);

}  // namespace rebus
