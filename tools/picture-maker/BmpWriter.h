#pragma once

#include <cstdint>
#include <vector>

#include "picture-maker/Raster.h"

namespace rebus::pictures {

// A 24-bit uncompressed Windows bitmap: 14-byte file header, 40-byte info
// header with a positive height (bottom row first), rows padded to 4 bytes.
std::vector<std::uint8_t> encodeBmp(const Raster& glyph, std::int32_t pixelsPerMetre);

}  // namespace rebus::pictures
