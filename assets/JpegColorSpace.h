#pragma once

#include <array>

namespace rebus::assets {

// What a three-component JPEG file says about its samples.
struct JpegColorMarkers {
    bool jfif = false;
    bool adobe = false;
    int adobeTransform = 0;
    std::array<int, 3> componentIds{};
};

// True when the samples are R, G, B; false for Y, Cb, Cr. A JFIF segment
// decides first, then the Adobe transform flag, then the component ids.
bool samplesAreRgb(const JpegColorMarkers& markers);

}  // namespace rebus::assets
