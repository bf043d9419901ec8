#pragma once

#include <cairo.h>

namespace rebus::pictures {

// The program's icon at `size` pixels square, as an ARGB surface (owned by
// the caller).
cairo_surface_t* makeIcon(int size);

}  // namespace rebus::pictures
