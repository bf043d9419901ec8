#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture-maker/JpegWriter.h"
#include "picture-maker/Painters.h"

namespace rebus::pictures {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What a picture has at twice its size, as NAME@2x.jpg, for screens with
// 1.5 device pixels or more a layout pixel.
enum class Larger {
    None,
    // Painted again on a canvas of twice the pixels: pictures whose lines
    // and letters are read.
    Drawn,
    // The part its holder shows, enlarged smoothly from the designed
    // pixels: backgrounds, whose look does not gain from more pixels but
    // whose one-to-one copy is far cheaper to paint than an enlargement,
    // and which is decoded whole in a quarter of the pixels of the picture.
    ShownPartEnlarged,
};

struct PictureEntry {
    const char* file;  // relative to the project root
    int width;
    int height;
    JpegLayout layout;
    void (*paint)(Canvas&);
    Rect visible;  // the part its holder shows, in picture pixels
    Larger larger = Larger::None;
};

// Every glyph is also drawn at twice the size, as NAME@2x.bmp.
struct GlyphEntry {
    const char* file;
    Raster (*make)(int scale);
    std::int32_t pixelsPerMetre;
};

// "assets/glyphs/hint.bmp" -> "assets/glyphs/hint@2x.bmp": the name the
// toolkit's own convention gives a picture drawn at twice the size.
std::string largerName(const std::string& file);

const std::vector<PictureEntry>& pictureCatalogue();
const std::vector<GlyphEntry>& glyphCatalogue();

}  // namespace rebus::pictures
