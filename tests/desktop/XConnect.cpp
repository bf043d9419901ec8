/*
 * Connects to an X display through xcb and picks the root window of the screen its name selects;
 * the caller must disconnect what it gets.
 */
#include "XConnect.h"

#include <xcb/xcb.h>

namespace rebus::desktop {

XConnection connectTo(const std::string& display) {
    // For an empty name xcb would fall back on the DISPLAY variable, and so reach another display.
    if (display.empty()) return {};
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(display.c_str(), &screenNumber);
    // xcb_connect returns an object even on failure, which still has to be released.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return {};
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // For ":5.1" screenNumber is 1, so one step reaches the second root; rem falls to 0 past the
    // last.
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return {};
    }
    return {c, it.data->root, it.data->root_depth};
}

}  // namespace rebus::desktop
