/*
 * Tells the window manager how to treat the program's windows, and reads back what it says about
 * them, through window properties and client messages. Functions given a widget take its native id
 * from winId(), which creates the native window if there is none yet. Except for displayAnswers,
 * which opens a connection of its own, they use the toolkit's connection and return an empty or
 * false result without one. Changes to a window's state depend on whether it is mapped:
 * keepOffTaskbar writes the property itself beforehand, while demandAttention and requestIconic
 * ask the manager by message.
 */
#include "app/X11Window.h"

#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "app/X11Connection.h"
#include "app/X11Focus.h"

namespace rebus::x11 {

using namespace detail;

bool displayAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // xcb_connect reports failure through the connection's error state rather than by a null
    // pointer, and even a failed connection must be released with xcb_disconnect.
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
    // Replaces the whole state list, so states that should survive have to come in through kept.
    // Written directly because the window manager reads the property when the window is mapped.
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
    // Filters the current list down to the two states of interest; the atoms returned have the
    // form keepOffTaskbar takes as kept.
    for (const uint32_t state : values32(c, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32))
        if (contains(userMade, state)) out.push_back(state);
    return out;
}

std::optional<QMargins> frameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const std::vector<uint32_t> v = values32(c, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    // Four values or nothing: a missing or shorter property counts as no answer yet.
    if (v.size() != 4) return std::nullopt;
    // Screen pixels (left, right, top, bottom), given back in the layout's
    // pixels of a scaled screen.
    const qreal ratio = window->devicePixelRatio();
    const auto layout = [ratio](uint32_t px) { return qRound(px / ratio); };
    // QMargins takes left, top, right, bottom, hence the index order 0, 2, 1, 3. At ratio 2, the
    // property {2, 2, 48, 2} becomes margins (1, 24, 1, 1).
    return QMargins(layout(v[0]), layout(v[2]), layout(v[1]), layout(v[3]));
}

bool isFrameExtents(uint32_t a) {
    xcb_connection_t* c = connection();
    return c && a == atom(c, "_NET_FRAME_EXTENTS");
}

void requestFrameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    // The answer is not awaited here; it shows up later as a property change on the window.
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
    // The read returns at most nine values, which fit the array; fields a shorter property lacks
    // stay zero.
    std::copy(read.begin(), read.end(), hints);
    // Just the urgency bit changes, so the other hints survive the rewrite: flags 3 become 259
    // when on and 3 again when off.
    hints[0] = on ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    // Needs no flush of its own: the message sent below flushes the connection, and this request
    // with it.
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
    // WM_STATE is both the name and the type of the property; its first value is the state.
    const std::vector<uint32_t> state = values32(c, id, wmState, wmState, 1);
    return !state.empty() && state[0] == kIconicState;
}

bool iconicAndHidden(QWidget* window) {
    xcb_connection_t* c = connection();
    // The two facts are read in separate requests, and the cheaper way out comes first: a window
    // that is not iconic needs no look at its state list.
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

std::string windowManagerName() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    // The name is found in two steps: the root property gives the id of the manager's check
    // window, and that window carries the name.
    const std::vector<uint32_t> check =
        values32(c, rootWindow(), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    if (check.empty()) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, check[0], atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 256), nullptr);
    std::string out;
    // UTF-8 text has format 8, so values32 cannot read it. The length of 256 counts 32-bit units,
    // which caps the name at 1024 bytes.
    if (reply && reply->format == 8)
        out.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                   size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return out;
}

void makeShapeEmpty(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    // Setting a shape from zero rectangles gives an empty region. The bounding shape governs what
    // is seen and the input shape what the mouse hits, so both are emptied.
    for (xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT})
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, 0, nullptr);
    xcb_flush(c);
}

}  // namespace rebus::x11
