#pragma once

#include <QAbstractNativeEventFilter>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/OwnFocusNotices.h"

namespace rebus {

// Keeps the task-bar entry right behind the program's window in the window
// manager's focus order. Window managers order their Alt+Tab lists by when
// each window last held the focus; where the program's windows are kept off
// those lists, the entry stands for them, and must stand where they do:
// xfwm4 takes the first window listed for the one in front and picks the
// second, and openbox and mutter go from the program used last to the one
// before it, not back to the program, when the entry is further down their
// lists.
// When one of the program's windows takes the focus from another program
// directly (a click on it, a command), not through the entry, the focus
// goes to the entry and straight back. The toolkit is told of neither step:
// the entry's activation is no request of the user's. It learns of each
// change of the active window from the program's one reader of it
// (ActiveWindowWatch), and of the focus from the events themselves.
class EntryFocusOrder : public QAbstractNativeEventFilter {
public:
    // How the focus goes to the entry: on the X server, where the window
    // manager orders its list by the focus it sees (xfwm4, openbox); or
    // through the window manager, as a request to activate the entry, where
    // its order follows only the focus it gives (mutter). Either way the
    // focus comes back on the X server.
    enum class Route { Server, WindowManager };
    // The route under the window manager that names itself so; none where
    // the entry keeps its place without a pass (KWin's Alt+Tab goes right
    // without one and astray with it) or it is not known to.
    static std::optional<Route> routeUnder(std::string_view windowManager);

    // `quiet` tells whether the program has no window of its own on the way
    // to the front: while one is, the window manager is still moving the
    // focus, and a pass would bring back the window it has just left.
    // `active`: the window active as it starts.
    EntryFocusOrder(uint32_t entry, uint32_t active, Route route, std::function<bool()> quiet);
    ~EntryFocusOrder() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // The window manager names another window active (0: none, between two)
    // at the server time given.
    void activeChanged(uint32_t now, uint32_t time);

private:
    // Whether the window manager has been asked to activate the entry, and
    // not long ago: one that has not done so within a moment never will.
    bool awaitingEntry() const;
    // The window manager has given the entry the focus: back it goes.
    void entryActivated(uint32_t time);

    uint32_t entry_;
    Route route_;
    std::function<bool()> quiet_;
    uint32_t active_ = 0;
    // The two focus requests of a pass, whose focus notices are the
    // program's own doing.
    OwnFocusNotices first_, second_;
    // Where a pass through the window manager goes on to (the window that
    // had the focus, or the one the user has moved on to since), and when
    // the entry's activation was asked for.
    std::optional<uint32_t> returnTo_;
    std::chrono::steady_clock::time_point asked_;
    // Whether the entry holds the focus the window manager gave it, until
    // the focus leaves it again.
    bool entryHeld_ = false;
};

}  // namespace rebus
