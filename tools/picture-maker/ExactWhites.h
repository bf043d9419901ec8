#pragma once

#include <cstdint>
#include <vector>

#include "picture-maker/Raster.h"

namespace rebus::pictures {

// The glyph buttons make one colour of a glyph transparent, so how many
// pixels hold that colour decides how the glyph looks on its button. These
// steps adjust an anti-aliased drawing, deterministically, to an exact count.

// Makes exactly `count` pixels `ground`. Surplus ground pixels nearest the
// drawing become `fringe` (a halo that stays visible); missing ones are taken
// from the palest drawn pixels. Afterwards no drawn pixel holds any colour of
// `reserved` by accident.
void settleGround(Raster& glyph, Rgb ground, int count, Rgb fringe,
                  const std::vector<Rgb>& reserved);

// Recolours `count` of the `from` pixels to `to`, in ragged patches chosen by
// seeded noise; the bottom-left pixel is always among them.
void splitGround(Raster& glyph, Rgb from, Rgb to, int count, std::uint32_t seed);

// The glyph drawn at a whole multiple of `small`'s size, with `small`'s
// ground colours exactly where `small` has them, each pixel of them a block:
// the same pixels turn transparent, and the ragged patches keep their shape.
// No other pixel of `large` keeps a ground colour.
Raster withGroundOf(Raster large, const Raster& small, const std::vector<Rgb>& grounds);

int countColour(const Raster& glyph, Rgb colour);

}  // namespace rebus::pictures
