#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>
#include <xcb/xcb.h>

// What the program's X11 requests share: the toolkit's one connection, atoms,
// properties, and requests to the window manager.
namespace rebus::x11::detail {

// The toolkit's connection; null off X11.
xcb_connection_t* connection();
// Interned once each, on that connection.
xcb_atom_t atom(xcb_connection_t* c, const char* name);
// A window's property of 32-bit values, at most `longs` of them; empty where
// the window has none of that type.
std::vector<uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                               uint32_t longs);
bool contains(const std::vector<uint32_t>& values, uint32_t wanted);
// A request to the window manager, as a client message to the root window
// (at most five values).
void sendToWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<uint32_t> data);

}  // namespace rebus::x11::detail
