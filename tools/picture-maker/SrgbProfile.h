#pragma once

#include <cstdint>
#include <vector>

namespace rebus::pictures {

// A version 2 ICC display profile for sRGB, built from the published sRGB
// primaries (adapted to D50) and transfer curve.
std::vector<std::uint8_t> srgbProfile();

}  // namespace rebus::pictures
