#include "flow/WindowManagers.h"

#include <array>

namespace rebus {

namespace {

using R = FocusRoute;

// Each row as measured under the window manager itself.
constexpr std::array kWindowManagers{
    // icewm 3.3: its task bar and Alt+Tab list the entry and order it well
    // without help.
    WindowManagerTraits{.name = "IceWM"},
    // xfwm4 4.18 with xfce4-panel: its Alt+Tab takes the first window listed
    // by focus for the one in front and passes over it; it leaves minimising
    // out of a skip-taskbar window's allowed actions (CLIENT_CAN_HIDE_WINDOW),
    // so its Alt+F9 does nothing on the quiz's windows.
    WindowManagerTraits{.name = "Xfwm4", .focusRoute = R::Server, .minimisesSkipTaskbar = false},
    // openbox 3.6 with tint2: its Alt+Tab goes from the program used last to
    // the one before it; the entry further down its list was skipped.
    WindowManagerTraits{.name = "Openbox", .focusRoute = R::Server},
    // KWin 5.27 alone: no task bar; its Alt+Tab moves between the quiz and
    // other programs without help, and went astray with a focus pass.
    WindowManagerTraits{.name = "KWin", .hasTaskbar = false},
    // mutter 43 alone: no task bar; its Alt+Tab order follows only the focus
    // it gives, so the entry is activated through it. It ignores a minimise
    // of a window kept off the task bar.
    WindowManagerTraits{.name = "Mutter", .focusRoute = R::WindowManager, .minimisesSkipTaskbar = false,
                        .hasTaskbar = false},
    // fluxbox 1.3: like icewm.
    WindowManagerTraits{.name = "Fluxbox"},
    // i3 4.22, tiling: it maps every window at once, however often asked to
    // minimise it, and has no task bar.
    WindowManagerTraits{.name = "i3", .keepsMinimised = false, .hasTaskbar = false},
};

}  // namespace

WindowManagerTraits traitsOf(std::string_view windowManagerName) {
    const std::string_view name = windowManagerName.substr(0, windowManagerName.find(' '));
    for (const WindowManagerTraits& traits : kWindowManagers)
        if (traits.name == name) return traits;
    return WindowManagerTraits{};
}

}  // namespace rebus
