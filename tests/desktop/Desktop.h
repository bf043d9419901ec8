#pragma once

#include <QImage>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenGrab.h"
#include "ServerReader.h"
#include "Spawn.h"

namespace rebus::desktop {

// How the private display's screen is made.
struct Screen {
    int width = 1920, height = 1200;
    int depth = 24;
    // The resolution the desktop asks programs for (the X resource Xft.dpi),
    // as GNOME and KDE set it for a scaled screen; 0 leaves it unset.
    int xftDpi = 0;
    // Monitors laid over the screen, each the arguments of one
    // `xrandr --setmonitor`, in order; none leaves Xvfb's one monitor.
    std::vector<std::vector<std::string>> monitors{};
    // Whether a window manager with a task bar runs on it; without one, the
    // display may host a nested compositor's window alone.
    bool windowManager = true;
};

// The window managers the quiz is tried under, each with the task bar that
// goes with it where it has one: icewm and fluxbox have their own, xfwm4 runs
// with xfce4-panel, openbox with tint2; KWin alone and mutter have none, nor
// has i3, which tiles its windows and keeps none minimised.
enum class WindowManager { IceWM, Xfwm4, Openbox, KWin, Mutter, Fluxbox, I3 };
std::string nameOf(WindowManager wm);
bool hasTaskbar(WindowManager wm);

// A private X display (Xvfb) with a window manager, and the command-line
// tools that drive and inspect it.
class Desktop {
public:
    // Starts the display, the window manager and its task bar, and waits
    // until they answer; on failure `error()` says why.
    explicit Desktop(Screen screen = {}, WindowManager wm = WindowManager::IceWM);
    ~Desktop();

    bool ready() const { return error_.empty(); }
    const Screen& screen() const { return screen_; }
    WindowManager windowManager() const { return wm_; }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }
    // The environment for programs shown on this display.
    Env environment(const Env& extra = {}) const;

    ToolResult tool(const Argv& argv) const;

    // Top-level windows that carry the process id, created or not mapped.
    std::vector<XWindow> windowsOf(long pid) const { return reader_->windowsOf(pid); }
    std::optional<XWindow> windowTitled(long pid, const std::string& title) const {
        return reader_->windowTitled(pid, title);
    }
    // Windows the window manager manages (mapped or iconic).
    std::vector<ManagedWindow> managed() const { return reader_->managed(); }
    WindowInfo info(XWindow window) const { return reader_->info(window); }
    std::optional<XWindow> activeWindow() const { return reader_->activeWindow(); }
    // Managed windows from the bottom of the stack to the top
    // (_NET_CLIENT_LIST_STACKING).
    std::vector<XWindow> stacking() const { return reader_->stacking(); }
    // The part of the screen the task bar leaves to windows (_NET_WORKAREA).
    QRect workArea() const { return reader_->workArea(); }
    bool urgent(XWindow window) const { return reader_->urgent(window); }

    void click(int x, int y) const;
    void key(const std::string& keys) const;
    // Alt+Tab as a person presses it: Alt held down while Tab goes down and
    // up, and let go a quarter of a second later.
    void switchWindows() const;
    // Asks the window manager to restore and activate, or to close, a window.
    void activate(XWindow window) const;
    void requestClose(XWindow window) const;

    // Part of the screen, taken straight from the server; null on failure.
    QImage grab(const QRect& area) const { return grab_->grab(area); }
    // The whole screen, kept as a file too where `savePath` is given.
    QImage screenshot(const std::string& savePath = {}) const;

private:
    // The window manager's own environment: a home of its own, where those
    // that write their settings on the first start write them, and a session
    // bus for those that need one.
    Env windowManagerEnvironment() const;
    bool startSessionBus();
    bool startWindowManager();
    bool startPanel();

    Screen screen_;
    WindowManager wm_;
    std::string home_;
    Child server_;
    Child bus_;
    Child windowManager_;
    Child panel_;
    std::string display_;
    std::string error_;
    // Connected once the server is up; until then they find nothing.
    std::unique_ptr<ServerReader> reader_ = std::make_unique<ServerReader>(std::string());
    std::unique_ptr<ScreenGrab> grab_ = std::make_unique<ScreenGrab>(std::string());
};

}  // namespace rebus::desktop
