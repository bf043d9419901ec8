#include "app/X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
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
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr);
    if (reply && reply->format == 32) {
        const xcb_atom_t userMade[] = {atom(c, "_NET_WM_STATE_SHADED"), atom(c, "_NET_WM_STATE_STICKY")};
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            if (std::find(std::begin(userMade), std::end(userMade), v[i]) != std::end(userMade)) out.push_back(v[i]);
    }
    std::free(reply);
    return out;
}

std::optional<QMargins> frameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> out;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // Screen pixels (left, right, top, bottom), given back in the
        // layout's pixels of a scaled screen.
        const qreal ratio = window->devicePixelRatio();
        const auto layout = [ratio](uint32_t px) { return qRound(px / ratio); };
        out = QMargins(layout(v[0]), layout(v[2]), layout(v[1]), layout(v[3]));
    }
    std::free(reply);
    return out;
}

bool isFrameExtents(uint32_t a) {
    xcb_connection_t* c = connection();
    return c && a == atom(c, "_NET_FRAME_EXTENTS");
}

void requestFrameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window->winId());
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
}

void demandAttention(QWidget* window, bool on) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());

    // WM_HINTS: nine 32-bit fields, the urgency flag among the first one's bits.
    constexpr uint32_t kUrgencyHint = 1u << 8;
    uint32_t hints[9] = {};
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
    if (reply && reply->format == 32) {
        const int n = std::min(9, xcb_get_property_value_length(reply) / 4);
        std::memcpy(hints, xcb_get_property_value(reply), size_t(n) * 4);
    }
    std::free(reply);
    hints[0] = on ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);

    // _NET_WM_STATE of a managed window changes through the window manager.
    xcb_client_message_event_t state{};
    state.response_type = XCB_CLIENT_MESSAGE;
    state.format = 32;
    state.window = id;
    state.type = atom(c, "_NET_WM_STATE");
    state.data.data32[0] = on ? 1 : 0;  // add, remove
    state.data.data32[1] = atom(c, "_NET_WM_STATE_DEMANDS_ATTENTION");
    state.data.data32[3] = 1;  // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&state));
    xcb_flush(c);
}

void requestIconic(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_client_message_event_t change{};
    change.response_type = XCB_CLIENT_MESSAGE;
    change.format = 32;
    change.window = static_cast<xcb_window_t>(window->winId());
    change.type = atom(c, "WM_CHANGE_STATE");
    constexpr uint32_t kIconicState = 3;
    change.data.data32[0] = kIconicState;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&change));
    xcb_flush(c);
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
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, wmState, wmState, 0, 1), nullptr);
    constexpr uint32_t kIconicState = 3;
    const bool out = reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4 &&
                     *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == kIconicState;
    std::free(reply);
    return out;
}

bool iconicAndHidden(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c || !iconic(window)) return false;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr);
    bool hidden = false;
    if (reply && reply->format == 32) {
        const xcb_atom_t wanted = atom(c, "_NET_WM_STATE_HIDDEN");
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const auto* end = v + xcb_get_property_value_length(reply) / 4;
        hidden = std::find(v, end, wanted) != end;
    }
    std::free(reply);
    return hidden;
}

uint32_t rootWindow() {
    xcb_connection_t* c = connection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

bool isActiveWindow(uint32_t a) {
    xcb_connection_t* c = connection();
    return c && a == atom(c, "_NET_ACTIVE_WINDOW");
}

uint32_t activeWindow() {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootWindow(), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    const uint32_t out = reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4
                             ? *static_cast<const uint32_t*>(xcb_get_property_value(reply))
                             : 0;
    std::free(reply);
    return out;
}

bool activateOther(uint32_t window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootWindow(), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr);
    bool managed = false;
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        managed = std::find(v, v + xcb_get_property_value_length(reply) / 4, window) !=
                  v + xcb_get_property_value_length(reply) / 4;
    }
    std::free(reply);
    if (!managed) return false;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(c, "_NET_ACTIVE_WINDOW");
    // From a pager, which acts for the user: no focus-stealing prevention.
    request.data.data32[0] = 2;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    return true;
}

std::string windowManagerName() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const auto read = [c](xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
        std::string out;
        // The length is counted in bytes, whatever the property's format.
        if (reply && xcb_get_property_value_length(reply) > 0)
            out.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                       size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return out;
    };
    const std::string check = read(rootWindow(), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < 4) return {};
    uint32_t wm = 0;
    std::memcpy(&wm, check.data(), 4);
    return read(wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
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
    return FocusPass{uint16_t(first.sequence), uint16_t(second.sequence)};
}

void makeShapeEmpty(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    for (xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT})
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, 0, nullptr);
    xcb_flush(c);
}

}  // namespace rebus::x11
