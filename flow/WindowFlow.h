#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "flow/FlowBinding.h"
#include "flow/WindowId.h"

namespace rebus {

enum class RunState { Starting, Waiting, Running, Ending };
enum class MainWindowState { Minimized, Normal };

// Decides which windows are visible and when the run ends. Knows no toolkit:
// the binding carries its decisions out and reports what the user and the
// desktop do.
class WindowFlow {
public:
    explicit WindowFlow(FlowBinding& binding);

    // Start-up: windows report in creation order; the first is the main window.
    void windowCreated(WindowId window, MainWindowState initialState);
    void startupComplete();

    // Operations that handlers call.
    void Show(WindowId window);
    void Hide(WindowId window);
    void Close(WindowId window);
    [[noreturn]] void TerminateNow();

    // Runs the navigation handler of a window (the transition table).
    // Returns false when the window has no such handler.
    bool runHandler(WindowId window, std::string_view handler);

    // Notifications from the binding.
    // A close request from the desktop. Unlike Close, it also ends the run
    // when it leaves no window of the program visible.
    void closeRequested(WindowId window);
    void taskbarRestored();
    // The program as a whole was minimised: through its entry, or by the
    // window manager's own command on one of its windows.
    void taskbarMinimized();
    void taskbarCloseRequested();
    void sessionEnding();
    void activated(WindowId window);
    // The task-bar entry was activated: the user works in the active window.
    void taskbarActivated();

    bool visible(WindowId window) const { return visible_[indexOf(window)]; }
    RunState runState() const { return runState_; }
    std::optional<WindowId> mainWindow() const { return main_; }
    MainWindowState mainWindowState() const { return mainState_; }
    std::optional<WindowId> activeWindow() const { return active_; }
    // Visible windows, bottom first.
    const std::vector<WindowId>& stacking() const { return stacking_; }

private:
    void endByRoadA();
    void bringToTop(WindowId window);

    FlowBinding& binding_;
    std::array<bool, kCreationOrder.size()> visible_{};
    std::optional<WindowId> main_;
    MainWindowState mainState_ = MainWindowState::Normal;
    RunState runState_ = RunState::Starting;
    std::optional<WindowId> active_;
    std::vector<WindowId> stacking_;
    bool programMinimized_ = false;
};

}  // namespace rebus
