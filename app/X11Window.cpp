#include "app/X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace rebus::x11 {

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Atoms are asked for on every map: each is interned once, on the one
// connection of the program.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (const auto it = known.find(std::string_view(name)); it != known.end()) return it->second;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    known.emplace(name, a);
    return a;
}

// A window's property of 32-bit values, at most `longs` of them; empty where
// the window has none of that type.
std::vector<uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                               uint32_t longs) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, longs), nullptr);
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        out.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return out;
}

bool contains(const std::vector<uint32_t>& values, uint32_t wanted) {
    return std::find(values.begin(), values.end(), wanted) != values.end();
}

// A request to the window manager, as a client message to the root window
// (at most five values).
void sendToWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace

bool displayAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    xcb_connection_t* c = xcb_connect(display, nullptr);
    const bool ok = c && !xcb_connection_has_error(c);
    if (c) xcb_disconnect(c);
    return ok;
}

void keepOffTaskbar(QWidget* window, const std::vector<uint32_t>& kept) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    std::vector<xcb_atom_t> states{atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    states.insert(states.end(), kept.begin(), kept.end());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_flush(c);
}

std::vector<uint32_t> userStates(QWidget* window) {
    std::vector<uint32_t> out;
    xcb_connection_t* c = connection();
    if (!c) return out;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const std::vector<uint32_t> userMade{atom(c, "_NET_WM_STATE_SHADED"), atom(c, "_NET_WM_STATE_STICKY")};
    for (const uint32_t state : values32(c, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32))
        if (contains(userMade, state)) out.push_back(state);
    return out;
}

std::optional<QMargins> frameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const std::vector<uint32_t> v = values32(c, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4) return std::nullopt;
    // Screen pixels (left, right, top, bottom), given back in the layout's
    // pixels of a scaled screen.
    const qreal ratio = window->devicePixelRatio();
    const auto layout = [ratio](uint32_t px) { return qRound(px / ratio); };
    return QMargins(layout(v[0]), layout(v[2]), layout(v[1]), layout(v[3]));
}

bool isFrameExtents(uint32_t a) {
    xcb_connection_t* c = connection();
    return c && a == atom(c, "_NET_FRAME_EXTENTS");
}

void requestFrameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    sendToWindowManager(c, static_cast<xcb_window_t>(window->winId()), atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {});
}

void demandAttention(QWidget* window, bool on) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());

    // WM_HINTS: nine 32-bit fields, the urgency flag among the first one's bits.
    constexpr uint32_t kUrgencyHint = 1u << 8;
    uint32_t hints[9] = {};
    const std::vector<uint32_t> read = values32(c, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 9);
    std::copy(read.begin(), read.end(), hints);
    hints[0] = on ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);

    // _NET_WM_STATE of a managed window changes through the window manager:
    // add or remove, the state, no second state, from an application.
    sendToWindowManager(c, id, atom(c, "_NET_WM_STATE"),
                        {on ? 1u : 0u, atom(c, "_NET_WM_STATE_DEMANDS_ATTENTION"), 0, 1});
}

void requestIconic(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    constexpr uint32_t kIconicState = 3;
    sendToWindowManager(c, static_cast<xcb_window_t>(window->winId()), atom(c, "WM_CHANGE_STATE"), {kIconicState});
}

bool isWmState(uint32_t a) {
    xcb_connection_t* c = connection();
    return c && a == atom(c, "WM_STATE");
}

bool iconic(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    constexpr uint32_t kIconicState = 3;
    const std::vector<uint32_t> state = values32(c, id, wmState, wmState, 1);
    return !state.empty() && state[0] == kIconicState;
}

bool iconicAndHidden(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c || !iconic(window)) return false;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    return contains(values32(c, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32), atom(c, "_NET_WM_STATE_HIDDEN"));
}

bool shaded(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    return contains(values32(c, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32), atom(c, "_NET_WM_STATE_SHADED"));
}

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
    if (!contains(values32(c, rootWindow(), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 4096), window))
        return false;
    // From a pager, which acts for the user: no focus-stealing prevention.
    constexpr uint32_t kFromPager = 2;
    sendToWindowManager(c, window, atom(c, "_NET_ACTIVE_WINDOW"), {kFromPager, XCB_CURRENT_TIME});
    return true;
}

std::string windowManagerName() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const std::vector<uint32_t> check =
        values32(c, rootWindow(), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    if (check.empty()) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, check[0], atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 256), nullptr);
    std::string out;
    if (reply && reply->format == 8)
        out.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                   size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return out;
}

bool ownWindow(uint32_t id) {
    const QWindowList windows = QGuiApplication::allWindows();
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
    if (!holds || !viewable) return std::nullopt;
    // One server grab: no other client's request comes between the two.
    xcb_grab_server(c);
    const xcb_void_cookie_t first =
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, through, XCB_CURRENT_TIME);
    const xcb_void_cookie_t second =
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_ungrab_server(c);
    xcb_flush(c);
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
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, time);
    xcb_flush(c);
}

void makeShapeEmpty(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    for (xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT})
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, 0, nullptr);
    xcb_flush(c);
}

std::optional<bool> keyDown(uint32_t keycode) {
    xcb_connection_t* c = connection();
    if (!c || keycode > 255) return std::nullopt;
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!reply) return std::nullopt;
    const bool down = reply->keys[keycode / 8] & (1u << (keycode % 8));
    std::free(reply);
    return down;
}

}  // namespace rebus::x11
