#pragma once

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace rebus::desktop {

// A connection of the test's own to an X display, with its screen's root
// window and depth; no connection for an empty name or a display that does
// not answer.
struct XConnection {
    xcb_connection_t* connection = nullptr;
    uint32_t root = 0;
    int depth = 0;
};
XConnection connectTo(const std::string& display);

}  // namespace rebus::desktop
