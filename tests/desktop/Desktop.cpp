#include "Desktop.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "Poll.h"
#include "flow/WindowManagers.h"

namespace rebus::desktop {

namespace {

// Reads the display number that Xvfb writes to the -displayfd pipe.
std::string readDisplayNumber(int fd, std::chrono::milliseconds limit) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char c[64];
        const ssize_t n = read(fd, c, sizeof c);
        if (n <= 0) return {};
        text.append(c, size_t(n));
    }
    return text.substr(0, text.find('\n'));
}

std::string hex(XWindow window) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%lx", window);
    return buffer;
}

}  // namespace

std::string nameOf(WindowManager wm) {
    switch (wm) {
    case WindowManager::IceWM: return "icewm";
    case WindowManager::Xfwm4: return "xfwm4";
    case WindowManager::Openbox: return "openbox";
    case WindowManager::KWin: return "kwin";
    case WindowManager::Mutter: return "mutter";
    case WindowManager::Fluxbox: return "fluxbox";
    case WindowManager::I3: return "i3";
    }
    return "?";
}

bool hasTaskbar(WindowManager wm) {
    // As the window manager names itself, for the program's own table.
    const char* self = "";
    switch (wm) {
    case WindowManager::IceWM: self = "IceWM"; break;
    case WindowManager::Xfwm4: self = "Xfwm4"; break;
    case WindowManager::Openbox: self = "Openbox"; break;
    case WindowManager::KWin: self = "KWin"; break;
    case WindowManager::Mutter: self = "Mutter"; break;
    case WindowManager::Fluxbox: self = "Fluxbox"; break;
    case WindowManager::I3: self = "i3"; break;
    }
    return traitsOf(self).hasTaskbar;
}

Desktop::Desktop(Screen screen, WindowManager wm) : screen_(screen), wm_(wm) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = "no pipe for -displayfd";
        return;
    }
    constexpr int kDisplayFd = 3;
    Streams streams;
    streams.passFd = fds[1];
    streams.passAs = kDisplayFd;
    const std::string geometry = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x" +
                                 std::to_string(screen.depth);
    // -noreset: a server reset, when its last client leaves, would drop the
    // resources set below.
    server_ = Child({"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", geometry, "-nolisten", "tcp",
                     "-noreset"},
                    environmentWith({}), streams);
    close(fds[1]);
    const std::string number = readDisplayNumber(fds[0], std::chrono::seconds(20));
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not report a display";
        return;
    }
    display_ = ":" + number;
    reader_ = std::make_unique<ServerReader>(display_);
    grab_ = std::make_unique<ScreenGrab>(display_);
    if (!reader_->ready()) {
        error_ = "no connection to " + display_;
        return;
    }
    // The first key from xdotool's virtual keyboard makes the server take on
    // that device's map, and clients are told of a new map. A window manager
    // then grabs its keys anew: mutter let the Alt+Tab that caused it through
    // to the window in 3 runs of 12. The change comes before any client runs,
    // as on a desktop whose one keyboard has been there from the start.
    if (tool({"xdotool", "key", "shift"}).exitCode != 0) error_ = "xdotool could not press a key on " + display_;
    if (screen.windowManager && (!startWindowManager() || !startPanel())) return;
    // Russian letters in the keyboard map, as a second group: xdotool then
    // types them by their own keys. Without them it binds a spare key for each
    // letter and takes it back at once, and a program that reads the map
    // after the change back sees another letter. (Set before openbox starts,
    // the map kept openbox from shading a window on request.)
    if (tool({"setxkbmap", "-layout", "us,ru"}).exitCode != 0) error_ = "setxkbmap could not add the Russian layout";
    for (const std::vector<std::string>& monitor : screen.monitors) {
        Argv argv{"xrandr", "--setmonitor"};
        argv.insert(argv.end(), monitor.begin(), monitor.end());
        if (tool(argv).exitCode != 0) error_ = "xrandr could not set a monitor on " + display_;
    }
    if (screen.xftDpi > 0) {
        // Read by programs when they start, as a desktop's scale setting is.
        char path[] = "/tmp/rebus-xrdb-XXXXXX";
        const int fd = mkstemp(path);
        const std::string line = "Xft.dpi: " + std::to_string(screen.xftDpi) + "\n";
        const bool written = fd >= 0 && write(fd, line.data(), line.size()) == ssize_t(line.size());
        if (fd >= 0) close(fd);
        if (!written || tool({"xrdb", "-nocpp", "-merge", path}).exitCode != 0)
            error_ = "xrdb could not set Xft.dpi on " + display_;
        unlink(path);
    }
}

Desktop::~Desktop() {
    panel_.killGroup();
    windowManager_.killGroup();
    bus_.killGroup();
    server_.killGroup();
    if (!home_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
}

Env Desktop::windowManagerEnvironment() const {
    // icewm keeps the environment it has always had here.
    if (wm_ == WindowManager::IceWM) return environment();
    const std::string runtime = home_ + "/runtime";
    return environmentWith({"DISPLAY=" + display_, "HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/.config",
                            "XDG_CACHE_HOME=" + home_ + "/.cache", "XDG_DATA_HOME=" + home_ + "/.local/share",
                            "XDG_RUNTIME_DIR=" + runtime, "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime + "/bus",
                            // KWin is a Qt program too; the test process runs offscreen.
                            "QT_QPA_PLATFORM=xcb"},
                           {"WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CONFIG_DIRS", "XDG_SESSION_TYPE"});
}

bool Desktop::startSessionBus() {
    // xfwm4 and its panel keep their settings in xfconfd, which the bus
    // starts; KWin and mutter will not run without a session bus.
    const std::string socket = home_ + "/runtime/bus";
    bus_ = Child({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket},
                 windowManagerEnvironment(), Streams{});
    if (!waitUntil([&] { return std::filesystem::exists(socket); }, std::chrono::seconds(10))) {
        error_ = "the session bus did not come up";
        return false;
    }
    return true;
}

bool Desktop::startWindowManager() {
    Argv argv;
    switch (wm_) {
    case WindowManager::IceWM: argv = {"icewm"}; break;
    case WindowManager::Xfwm4: argv = {"xfwm4"}; break;
    case WindowManager::Openbox: argv = {"openbox"}; break;
    case WindowManager::KWin: argv = {"kwin_x11"}; break;
    case WindowManager::Mutter: argv = {"mutter", "--x11"}; break;
    case WindowManager::Fluxbox: argv = {"fluxbox"}; break;
    case WindowManager::I3: break;
    }
    if (wm_ != WindowManager::IceWM) {
        char path[] = "/tmp/rebus-wm-XXXXXX";
        if (!mkdtemp(path)) {
            error_ = "no home for the window manager";
            return false;
        }
        home_ = path;
        std::filesystem::create_directories(home_ + "/runtime");
        std::filesystem::permissions(home_ + "/runtime", std::filesystem::perms::owner_all);
        if (wm_ == WindowManager::Fluxbox) {
            // Its default style sets a wallpaper through a helper that is not
            // installed, and says so in a window of its own.
            std::filesystem::create_directories(home_ + "/.fluxbox");
            std::ofstream(home_ + "/.fluxbox/overlay") << "background: none\n";
        }
        if (wm_ == WindowManager::I3) {
            // A configuration of its own keeps its first-run wizard away.
            std::ofstream(home_ + "/i3.config") << "font pango:DejaVu Sans 8\n";
            argv = {"i3", "-c", home_ + "/i3.config"};
        }
        if (wm_ != WindowManager::Openbox && wm_ != WindowManager::Fluxbox && wm_ != WindowManager::I3 &&
            !startSessionBus())
            return false;
    }
    windowManager_ = Child(argv, windowManagerEnvironment(), Streams{});
    // Up once it names itself through _NET_SUPPORTING_WM_CHECK.
    const bool up = waitUntil([&] { return tool({"wmctrl", "-m"}).exitCode == 0; }, std::chrono::seconds(30));
    if (!up) error_ = nameOf(wm_) + " did not come up on " + display_;
    return up;
}

bool Desktop::startPanel() {
    if (wm_ == WindowManager::Xfwm4) panel_ = Child({"xfce4-panel"}, windowManagerEnvironment(), Streams{});
    if (wm_ == WindowManager::Openbox) panel_ = Child({"tint2"}, windowManagerEnvironment(), Streams{});
    if (!hasTaskbar(wm_) || wm_ == WindowManager::IceWM) return true;
    // Up once the window manager keeps windows off it (fluxbox's own tool bar
    // included).
    const QRect whole(0, 0, screen_.width, screen_.height);
    const bool up = waitUntil([&] { const QRect r = workArea(); return r.isValid() && r != whole; },
                              std::chrono::seconds(30));
    if (!up) error_ = "the task bar of " + nameOf(wm_) + " did not come up on " + display_;
    return up;
}

Env Desktop::environment(const Env& extra) const {
    Env set{"DISPLAY=" + display_};
    set.insert(set.end(), extra.begin(), extra.end());
    return environmentWith(set, {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
}

ToolResult Desktop::tool(const Argv& argv) const { return runTool(argv, environment()); }

void Desktop::click(int x, int y) const {
    // The server handles the move before the click. (--sync would stall
    // when the pointer already stands there.)
    tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void Desktop::key(const std::string& keys) const { tool({"xdotool", "key", "--clearmodifiers", keys}); }

void Desktop::switchWindows() const {
    // xdotool's chord alt+Tab lets Alt go a few milliseconds after Tab, as
    // no person does: KWin then switched nothing in 7 of 18 tries, and with
    // Alt held this long it switched in 8 of 8.
    tool({"xdotool", "keydown", "--clearmodifiers", "alt", "key", "Tab", "sleep", "0.25", "keyup", "alt"});
}

void Desktop::activate(XWindow window) const { tool({"wmctrl", "-i", "-a", hex(window)}); }

void Desktop::requestClose(XWindow window) const { tool({"wmctrl", "-i", "-c", hex(window)}); }

QImage Desktop::screenshot(const std::string& savePath) const {
    QImage image = grab_->grab(QRect(0, 0, screen_.width, screen_.height));
    if (image.isNull()) {
        // A screen of another depth than ScreenGrab reads.
        const std::string path = "/tmp/rebus-desktop-" + std::to_string(getpid()) + "-shot.png";
        tool({"import", "-window", "root", path});
        image = QImage(QString::fromStdString(path));
        unlink(path.c_str());
    }
    if (!savePath.empty()) image.save(QString::fromStdString(savePath));
    return image;
}

}  // namespace rebus::desktop
