#pragma once

#include "picture-maker/Canvas.h"

namespace rebus::pictures {

// Horizontal box blur repeated `passes` times: close to a Gaussian, and the
// streaking of a panning camera when the radius is large.
void blurHorizontal(Canvas& canvas, int radius, int passes, int y0 = 0, int y1 = -1);

// Multiplies every pixel by 1 + amount * (noise - 0.5): a fine grain or peel
// texture laid over vector drawing.
void grain(Canvas& canvas, double scale, double amount, std::uint32_t seed);

}  // namespace rebus::pictures
