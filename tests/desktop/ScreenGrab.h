#pragma once

#include <QImage>
#include <QRect>
#include <string>

struct xcb_connection_t;

namespace rebus::desktop {

// Pictures of part of an X screen taken straight from the server, some
// milliseconds each: fast enough to follow a window change frame by frame,
// which a screenshot tool writing files is not.
class ScreenGrab {
public:
    explicit ScreenGrab(const std::string& display);
    ~ScreenGrab();
    ScreenGrab(const ScreenGrab&) = delete;
    ScreenGrab& operator=(const ScreenGrab&) = delete;

    bool ready() const { return connection_ != nullptr; }
    // The area of the root window, in RGB32; a null image on failure.
    QImage grab(const QRect& area) const;

private:
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
};

}  // namespace rebus::desktop
