#pragma once

#include <string>
#include <vector>

#include "picture-maker/Catalogue.h"

namespace rebus::pictures {

struct SheetItem {
    std::string name;
    const Raster* pixels;
    Rect visible;  // w == 0: no holder cuts it
    int zoom;      // glyphs are shown enlarged
};

// One PNG that shows every picture and glyph scaled down, named, with the
// part its holder shows outlined.
void writeContactSheet(const std::vector<SheetItem>& items, const std::string& path);

}  // namespace rebus::pictures
