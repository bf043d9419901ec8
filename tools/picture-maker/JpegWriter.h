#pragma once

#include <cstdint>
#include <vector>

#include "picture-maker/Raster.h"

namespace rebus::pictures {

// Metadata segments a picture carries after its JFIF header, in file order.
enum class Segment { Exif, Photoshop, Xmp, SrgbProfile, Adobe, Comment };

// How one picture is laid out as a file: every choice the program's reader
// and its tests look at is spelled out here rather than left to libjpeg's
// defaults.
struct JpegLayout {
    int lumaH = 1;  // Y sampling factors; Cb and Cr are always 1 x 1
    int lumaV = 1;
    unsigned restartMcus = 0;  // 0: no restart markers
    bool jfif = true;
    int densityUnit = 0;  // JFIF: 0 aspect only, 1 dots per inch, 2 dots per cm
    int density = 1;
    std::vector<Segment> segments;
    int quality = 88;
};

std::vector<std::uint8_t> encodeJpeg(const Raster& picture, const JpegLayout& layout);

}  // namespace rebus::pictures
