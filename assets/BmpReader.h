#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/PixelBuffer.h"

namespace rebus::assets {

struct BmpImage {
    int width = 0;
    int height = 0;
    PixelBuffer rgb;
    std::string error;              // empty when the file was read
};

// Reads an uncompressed 24-bit Windows bitmap (BITMAPINFOHEADER or a later
// header that begins the same way), bottom-up or top-down. Every offset and
// size is checked against the length of the file before it is used.
BmpImage readBmp(std::span<const std::uint8_t> file);

}  // namespace rebus::assets
