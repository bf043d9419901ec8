#pragma once

#include <cstdint>
#include <vector>

#include "picture-maker/JpegWriter.h"
#include "picture-maker/Painters.h"

namespace rebus::pictures {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PictureEntry {
    const char* file;  // relative to the project root
    int width;
    int height;
    JpegLayout layout;
    void (*paint)(Canvas&);
    Rect visible;  // the part its holder shows, in picture pixels
};

struct GlyphEntry {
    const char* file;
    Raster (*make)();
    std::int32_t pixelsPerMetre;
};

const std::vector<PictureEntry>& pictureCatalogue();
const std::vector<GlyphEntry>& glyphCatalogue();

}  // namespace rebus::pictures
