#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace rebus::bench {

struct BareImage {
    std::unique_ptr<std::uint8_t[]> rgb;
    int width = 0;
    int height = 0;
};

// The floor: libjpeg-turbo called directly, with the settings the program
// decodes with (whole picture at full scale, float DCT, smooth chroma
// upsampling, block smoothing, RGB888 out). The colour space is the library's
// own reading of the markers. Returns an empty image on a fatal error.
BareImage bareDecode(std::span<const std::uint8_t> file);

}  // namespace rebus::bench
