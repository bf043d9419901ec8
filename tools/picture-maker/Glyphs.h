#pragma once

#include "picture-maker/Raster.h"

namespace rebus::pictures {

// The three button glyphs, with their exact counts of transparent-colour
// pixels already settled.
Raster hintGlyph();    // 77 x 63, a glossy red push-button
Raster nextGlyph();    // 28 x 29, a light-green arrow pointing right
Raster acceptGlyph();  // 28 x 26, a green tick on ragged white

}  // namespace rebus::pictures
