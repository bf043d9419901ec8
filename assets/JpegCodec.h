#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/PixelBuffer.h"

namespace rebus::assets {

// Larger pictures are refused rather than risk an allocation of gigabytes.
inline constexpr long kMaxJpegPixels = 64L * 1024 * 1024;

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
    bool rgbSource = false;
    std::string error;  // empty when the header was read
};

// Reads markers up to the first start-of-scan; touches no entropy-coded data.
JpegHeader readJpegHeader(std::span<const std::uint8_t> file);

struct DecodeSettings {
    bool rgbSource = false;
    bool reduceTo236Colours = false;
};

// Decodes the whole picture at full scale into RGB888 rows, top row first.
// Returns an error text, empty on success; warnings are not errors.
std::string decodeJpeg(std::span<const std::uint8_t> file, const DecodeSettings& settings, int expectedWidth,
                       int expectedHeight, PixelBuffer& rgb);

}  // namespace rebus::assets
