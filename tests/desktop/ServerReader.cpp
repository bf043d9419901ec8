/*
 * Answers questions about windows by sending X requests over one connection and waiting for the
 * replies. Most answers come from window properties: items() fetches the 32-bit ones and title()
 * the text, both turning property names into atoms through a cache kept for the object's life.
 * Calls on a window that has gone, or without a connection, give empty or default results instead
 * of errors. atom(), atomName() and title() don't test the connection themselves, so they may be
 * called only where it is known to be there.
 */
#include "ServerReader.h"

#include "XConnect.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace rebus::desktop {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves them to the caller, hence free as the deleter. A
// null reply may be wrapped too: unique_ptr doesn't call its deleter on null.
template <typename Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

bool WindowInfo::hasNetState(const std::string& atom) const {
    for (const std::string& s : netState)
        if (s == atom) return true;
    return false;
}

ServerReader::ServerReader(const std::string& display) {
    const XConnection x = connectTo(display);
    connection_ = x.connection;
    root_ = x.root;
}

ServerReader::~ServerReader() {
    if (connection_) xcb_disconnect(connection_);
}

// The 0 in the request (only_if_exists) makes the server create an atom for a name it doesn't know
// yet. A failed request gives XCB_ATOM_NONE, which isn't cached, so the next call asks again.
// Caching the rest is sound because an atom keeps its value as long as the server runs.
uint32_t ServerReader::atom(const std::string& name) {
    if (const auto found = atoms_.find(name); found != atoms_.end()) return found->second;
    const auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(name.size()), name.data()), nullptr));
    const uint32_t value = reply ? reply->atom : uint32_t(XCB_ATOM_NONE);
    if (value != XCB_ATOM_NONE) atoms_[name] = value;
    return value;
}

std::string ServerReader::atomName(uint32_t value) {
    if (const auto found = names_.find(value); found != names_.end()) return found->second;
    const auto reply = own(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, value), nullptr));
    if (!reply) return {};
    // The name in the reply has no terminating zero, so its length has to be passed along.
    std::string name(xcb_get_atom_name_name(reply.get()), size_t(xcb_get_atom_name_name_length(reply.get())));
    names_[value] = name;
    return name;
}

// The length asked for counts 4-byte units, so up to 262144 bytes are read and a longer property
// would be cut there. A missing property comes back with format 0 and fails the format test, just
// as text with format 8 does. The value's length is in bytes: 16 bytes make 4 items.
std::vector<uint32_t> ServerReader::items(XWindow window, const std::string& property) {
    if (!connection_) return {};
    const auto reply = own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, xcb_window_t(window), atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
        nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

std::string ServerReader::title(XWindow window) {
    // _NET_WM_NAME in UTF-8 where the client sets it, WM_NAME otherwise.
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
        const auto reply = own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, xcb_window_t(window), atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0,
                             1 << 16),
            nullptr));
        // An empty _NET_WM_NAME counts as unset, so the loop goes on to WM_NAME.
        if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               size_t(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

// 0 stands for a window without the property.
long ServerReader::pidOf(XWindow window) {
    const std::vector<uint32_t> pid = items(window, "_NET_WM_PID");
    return pid.empty() ? 0 : long(pid[0]);
}

// Collects the whole tree below the root first, then asks each window for its process id. The root
// itself isn't among the results, and parents come before their children, an order windowTitled()
// inherits.
std::vector<XWindow> ServerReader::windowsOf(long pid) {
    std::vector<XWindow> out;
    if (!connection_) return out;
    // The tree level by level, each level's requests sent before any reply
    // is read: one round trip a level, not one a window.
    std::vector<xcb_window_t> level{xcb_window_t(root_)}, all;
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        for (xcb_window_t w : level) cookies.push_back(xcb_query_tree(connection_, w));
        std::vector<xcb_window_t> next;
        for (xcb_query_tree_cookie_t cookie : cookies) {
            const auto reply = own(xcb_query_tree_reply(connection_, cookie, nullptr));
            // A window may be destroyed between being listed and being asked; its branch is then
            // left out and the search goes on.
            if (!reply) continue;
            const xcb_window_t* children = xcb_query_tree_children(reply.get());
            next.insert(next.end(), children, children + xcb_query_tree_children_length(reply.get()));
        }
        all.insert(all.end(), next.begin(), next.end());
        level = std::move(next);
    }
    const uint32_t pidAtom = atom("_NET_WM_PID");
    std::vector<xcb_get_property_cookie_t> cookies;
    for (xcb_window_t w : all) cookies.push_back(xcb_get_property(connection_, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
    // cookies[i] belongs to all[i], so both must stay in the same order. The request names
    // CARDINAL and one item: a property of another type comes back without a value and fails the
    // length test of 4 bytes.
    for (size_t i = 0; i < all.size(); ++i) {
        const auto reply = own(xcb_get_property_reply(connection_, cookies[i], nullptr));
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4 &&
            long(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get()))) == pid)
            out.push_back(all[i]);
    }
    return out;
}

// With several windows of the same title, the one nearest the root wins. Titles are read only for
// windows of this process, one after another, until one matches.
std::optional<XWindow> ServerReader::windowTitled(long pid, const std::string& wanted) {
    for (XWindow w : windowsOf(pid))
        if (title(w) == wanted) return w;
    return std::nullopt;
}

std::vector<ManagedWindow> ServerReader::managed() {
    std::vector<ManagedWindow> out;
    for (uint32_t w : items(root_, "_NET_CLIENT_LIST")) out.push_back({w, pidOf(w), title(w)});
    return out;
}

// exists turns true only after attributes, geometry and position have all arrived, so a window
// that vanishes halfway gives the default WindowInfo. The properties read after that may still
// come back empty.
WindowInfo ServerReader::info(XWindow window) {
    WindowInfo info;
    if (!connection_) return info;
    const xcb_window_t w = xcb_window_t(window);
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, w), nullptr));
    const auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, w), nullptr));
    if (!attributes || !geometry) return info;
    // Where xwininfo puts the upper-left corner: outside the window's border.
    const int16_t border = int16_t(geometry->border_width);
    // A window's own coordinates start inside its border, so the outer corner is at minus the
    // border width. With a border of 2 and the inside at 102, 202 on the root, this gives 100,
    // 200.
    const auto at = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, w, xcb_window_t(root_), int16_t(-border), int16_t(-border)),
        nullptr));
    if (!at) return info;
    info.exists = true;
    info.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    info.x = at->dst_x;
    info.y = at->dst_y;
    info.width = geometry->width;
    info.height = geometry->height;
    // WM_STATE's first item: 0 withdrawn, 1 normal, 3 iconic (ICCCM 4.1.3.1).
    if (const std::vector<uint32_t> state = items(window, "WM_STATE"); !state.empty())
        info.wmState = state[0] == 1 ? "Normal" : state[0] == 3 ? "Iconic" : "Withdrawn";
    for (uint32_t a : items(window, "_NET_WM_STATE")) info.netState.push_back(atomName(a));
    for (uint32_t v : items(window, "_NET_FRAME_EXTENTS")) info.frame.push_back(int(v));
    return info;
}

std::optional<XWindow> ServerReader::activeWindow() {
    const std::vector<uint32_t> active = items(root_, "_NET_ACTIVE_WINDOW");
    // The property may be there and still hold no window, so both cases mean that nothing is
    // active.
    if (active.empty() || active[0] == XCB_WINDOW_NONE) return std::nullopt;
    return active[0];
}

std::vector<XWindow> ServerReader::stacking() {
    std::vector<XWindow> out;
    for (uint32_t w : items(root_, "_NET_CLIENT_LIST_STACKING")) out.push_back(w);
    return out;
}

QRect ServerReader::workArea() {
    // x, y, width, height for each desktop; the first desktop's.
    const std::vector<uint32_t> area = items(root_, "_NET_WORKAREA");
    // An absent or short property gives an empty rectangle, which callers can tell by isEmpty().
    if (area.size() < 4) return {};
    return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
}

bool ServerReader::urgent(XWindow window) {
    // WM_HINTS' flags, bit 8: UrgencyHint (ICCCM 4.1.2.4).
    const std::vector<uint32_t> hints = items(window, "WM_HINTS");
    return !hints.empty() && (hints[0] & (1u << 8)) != 0;
}

}  // namespace rebus::desktop
