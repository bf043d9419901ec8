/*
 * Reads and changes the input focus and the active window with direct X requests on the toolkit's
 * connection. Without that connection the functions do nothing and return 0, false or nullopt.
 * activate goes through the window manager, whereas passFocusThrough and giveFocus set the focus
 * at the server themselves, after asking whether the target window is viewable. Requests that
 * expect no reply are flushed at once, so they do not linger in xcb's output buffer.
 */
#include "app/X11Focus.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

#include "app/X11Connection.h"

namespace rebus::x11 {

using namespace detail;

uint32_t rootWindow() {
    xcb_connection_t* c = connection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

void selectRootPropertyChanges() {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t root = rootWindow();
    // Added to what the toolkit selects there itself: one client has one
    // mask per window, and a new one replaces the old.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    if (!attributes) return;
    // your_event_mask is this client's own selection, so OR-ing into it keeps the events the
    // toolkit already receives.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

bool isActiveWindow(uint32_t a) {
    xcb_connection_t* c = connection();
    return c && a == atom(c, "_NET_ACTIVE_WINDOW");
}

uint32_t activeWindow() {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    const std::vector<uint32_t> active = values32(c, rootWindow(), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
    return active.empty() ? 0 : active[0];
}

bool activate(uint32_t window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return false;
    // A window absent from the manager's client list gets no request, and the caller learns so
    // from the false result. The read covers the first 4096 entries.
    if (!contains(values32(c, rootWindow(), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 4096), window))
        return false;
    // From a pager, which acts for the user: no focus-stealing prevention.
    constexpr uint32_t kFromPager = 2;
    sendToWindowManager(c, window, atom(c, "_NET_ACTIVE_WINDOW"), {kFromPager, XCB_CURRENT_TIME});
    return true;
}

bool ownWindow(uint32_t id) {
    const QWindowList windows = QGuiApplication::allWindows();
    // handle() is tested first because winId() would create a native window for a QWindow that has
    // none yet. An id of 0 matches nothing.
    return id && std::any_of(windows.begin(), windows.end(),
                             [id](const QWindow* w) { return w->handle() && uint32_t(w->winId()) == id; });
}

std::optional<FocusPass> passFocusThrough(uint32_t through, uint32_t window) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool holds = focus && focus->focus == window;
    std::free(focus);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, through), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    // The focus is passed only if the window holds it, so it is not taken from another. The server
    // answers a focus request for an unviewable window with an error, hence the second condition.
    if (!holds || !viewable) return std::nullopt;
    // One server grab: no other client's request comes between the two.
    xcb_grab_server(c);
    const xcb_void_cookie_t first =
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, through, XCB_CURRENT_TIME);
    const xcb_void_cookie_t second =
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_ungrab_server(c);
    xcb_flush(c);
    // The sequence numbers let the caller match later events to these two requests.
    return FocusPass{first.sequence, second.sequence};
}

void giveFocus(uint32_t window, uint32_t time) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable) return;
    // The caller's time, rather than XCB_CURRENT_TIME, lets a newer focus change win over this
    // request.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, time);
    xcb_flush(c);
}

std::optional<bool> keyDown(uint32_t keycode) {
    xcb_connection_t* c = connection();
    if (!c || keycode > 255) return std::nullopt;
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!reply) return std::nullopt;
    // The keymap is 32 bytes with one bit per keycode: keycode 38 is bit 6 of byte 4. The limit of
    // 255 above keeps the index within byte 31.
    const bool down = reply->keys[keycode / 8] & (1u << (keycode % 8));
    std::free(reply);
    return down;
}

}  // namespace rebus::x11
