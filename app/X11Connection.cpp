/*
 * Wraps the raw xcb calls for looking up atoms, reading 32-bit properties and sending client
 * messages to the root window. Callers take the connection first and stop when it is null, since
 * the other functions use it unchecked. Lookups and property reads wait for the server's reply,
 * while a message is sent and flushed without waiting for an answer.
 */
#include "app/X11Connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace rebus::x11::detail {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Atoms are asked for on every map: each is interned once, on the one
// connection of the program.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // Keyed by name alone, so the cache holds for a single connection. The transparent comparator
    // lets a cached name be found without building a std::string.
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (const auto it = known.find(std::string_view(name)); it != known.end()) return it->second;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    // A failed request is not cached, so the next call asks the server again.
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    known.emplace(name, a);
    return a;
}

std::vector<uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                               uint32_t longs) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, longs), nullptr);
    // A missing property comes back with format 0, and one of another type with no value bytes:
    // both give an empty result.
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes make 2 values.
        out.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return out;
}

bool contains(const std::vector<uint32_t>& values, uint32_t wanted) {
    return std::find(values.begin(), values.end(), wanted) != values.end();
}

void sendToWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // data32 has five slots and the copy does not check the count; slots left unfilled stay zero
    // from the initialiser.
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The event mask selects the receivers: clients that chose substructure events on the root, as
    // a window manager does.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace rebus::x11::detail
