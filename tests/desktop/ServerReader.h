#pragma once

#include <QRect>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace rebus::desktop {

using XWindow = unsigned long;

// What the X server and the window manager say about one top-level window.
struct WindowInfo {
    bool exists = false;
    bool viewable = false;
    int x = 0, y = 0;  // absolute upper-left of the window itself (inside any frame)
    int width = 0, height = 0;
    std::string wmState;                // "Normal", "Iconic", "Withdrawn", or empty without WM_STATE
    std::vector<std::string> netState;  // atoms of _NET_WM_STATE
    // _NET_FRAME_EXTENTS: left, right, top, bottom; empty when not framed yet.
    std::vector<int> frame;

    bool hasNetState(const std::string& atom) const;
};

struct ManagedWindow {
    XWindow id = 0;
    long pid = 0;
    std::string title;
};

// Window state read over one connection to the display, as xprop, xwininfo,
// wmctrl and xdotool's searches read it, without a process for each look:
// tests poll this many times a second.
class ServerReader {
public:
    explicit ServerReader(const std::string& display);
    ~ServerReader();
    ServerReader(const ServerReader&) = delete;
    ServerReader& operator=(const ServerReader&) = delete;

    bool ready() const { return connection_ != nullptr; }

    // Windows anywhere in the tree that carry the process id (_NET_WM_PID),
    // created or not mapped, nearest the root first.
    std::vector<XWindow> windowsOf(long pid);
    std::optional<XWindow> windowTitled(long pid, const std::string& title);
    // _NET_CLIENT_LIST, with each window's process id and title.
    std::vector<ManagedWindow> managed();
    WindowInfo info(XWindow window);
    std::optional<XWindow> activeWindow();
    std::vector<XWindow> stacking();
    QRect workArea();
    // Whether WM_HINTS asks for the user's attention (the urgency hint).
    bool urgent(XWindow window);

private:
    uint32_t atom(const std::string& name);
    std::string atomName(uint32_t atom);
    // A property's 32-bit items (CARDINAL, WINDOW, ATOM and the like); empty
    // when the window or the property is missing.
    std::vector<uint32_t> items(XWindow window, const std::string& property);
    std::string title(XWindow window);
    long pidOf(XWindow window);

    xcb_connection_t* connection_ = nullptr;
    XWindow root_ = 0;
    std::map<std::string, uint32_t> atoms_;
    std::map<uint32_t, std::string> names_;
};

}  // namespace rebus::desktop
