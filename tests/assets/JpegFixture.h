#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rebus::assets::testing {

// A small JPEG written with the libjpeg compression API, so that sampling,
// restart interval, component ids and every marker are under the test's control.
struct JpegRecipe {
    int width = 37;  // not a multiple of any MCU size, so edge blocks are partial
    int height = 23;
    int lumaH = 1;  // Y sampling factors; Cb and Cr stay 1 x 1
    int lumaV = 1;
    int restartInterval = 0;  // in MCUs; 0 for none
    bool jfif = true;
    int adobeTransform = -1;  // -1: no Adobe segment
    bool rgbSamples = false;  // store R, G, B without colour transform
    std::array<int, 3> componentIds{1, 2, 3};
    int components = 3;  // 1 (greyscale), 3 or 4 (CMYK)
    bool metadata = false;  // APP1 Exif (orientation 6), APP2 ICC, APP13, APP1 XMP, COM
    int quality = 95;
};

// A colourful pattern with smooth and sharp changes, RGB888 top row first.
std::vector<std::uint8_t> testPattern(int width, int height);

std::vector<std::uint8_t> makeJpeg(const JpegRecipe& recipe);

// Offset of the first marker with this code (e.g. 0xDA for SOS), or -1.
long findMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t code);

}  // namespace rebus::assets::testing
