#pragma once

#include "picture-maker/Raster.h"

namespace rebus::pictures {

// The three button glyphs, with their exact counts of transparent-colour
// pixels already settled. At a scale of 2 the same drawing has twice the
// pixels each way, and its ground is the designed glyph's, doubled.
Raster hintGlyph(int scale);    // 77 x 63, a glossy red push-button
Raster nextGlyph(int scale);    // 28 x 29, a light-green arrow pointing right
Raster acceptGlyph(int scale);  // 28 x 26, a green tick on ragged white

}  // namespace rebus::pictures
