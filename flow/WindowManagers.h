#pragma once

#include <optional>
#include <string_view>

namespace rebus {

// How the focus goes through the task-bar entry to keep it right behind the
// program's window in a window manager's Alt+Tab order: on the X server,
// where the window manager orders its list by the focus it sees; or as a
// request to the window manager to activate the entry, where its order
// follows only the focus it gives itself.
enum class FocusRoute { Server, WindowManager };

// What the quiz knows of a window manager, each difference measured under
// the real one (Debian 12). Only what a window manager cannot be asked is
// kept by name; what it can be seen to do is learnt as it does it (see
// EntryPolicy: whether it keeps the entry minimised).
struct WindowManagerTraits {
    // How it names itself (_NET_WM_NAME of its _NET_SUPPORTING_WM_CHECK
    // window), up to the first space: icewm adds its version.
    std::string_view name = {};
    // Its Alt+Tab lists the entry alone for the quiz, ordered by focus: the
    // entry is kept right behind the quiz's window. None where the entry
    // keeps its place without help, or the window manager is not known.
    std::optional<FocusRoute> focusRoute = std::nullopt;
    // It keeps a window minimised when asked. One that does not (a tiling
    // one) would show the entry, unseen, over the screen.
    bool keepsMinimised = true;
    // It minimises windows kept off the task bar (the quiz's own): those
    // that do not leave minimising out of the windows' allowed actions.
    bool minimisesSkipTaskbar = true;
    // A task bar or window list shows the entry as it is run in the tests;
    // without one the waiting quiz's call for attention is what the player
    // sees.
    bool hasTaskbar = true;
};

// The traits of the window manager that names itself so; a window manager
// not in the table gets the plainest, with no name: no focus route, keeps
// windows minimised, minimises every window, has a task bar.
WindowManagerTraits traitsOf(std::string_view windowManagerName);

}  // namespace rebus
