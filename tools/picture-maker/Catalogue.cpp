/*
 * Holds the tables that describe what to produce: for a picture its file name, size, JPEG layout,
 * painter and shown part, for a glyph its file name, maker and resolution. Layouts are put
 * together by small helpers; withDensity and withoutJfif take one by value and return it changed,
 * so calls can be nested inside a row. Each table is built on the first call of its function and
 * then shared by reference for the rest of the run.
 */
#include "picture-maker/Catalogue.h"

#include "picture-maker/Glyphs.h"

namespace rebus::pictures {

namespace {

using enum Segment;

// The metadata segments a photo editor writes, in its order: the pictures
// carry them so that the decoder meets, in the program's own files, what it
// must pass over in any photograph.
const std::vector<Segment> kEditorRun = {Exif, Photoshop, Xmp, Adobe};
const std::vector<Segment> kEditorRunWithProfile = {Exif, Photoshop, Xmp, SrgbProfile, Adobe};

// Fields not set here, such as jfif and the density, keep JpegLayout's own defaults until
// withDensity or withoutJfif changes them.
JpegLayout layout(int h, int v, unsigned restart, std::vector<Segment> segments, int quality) {
    JpegLayout l;
    l.lumaH = h;
    l.lumaV = v;
    l.restartMcus = restart;
    l.segments = std::move(segments);
    l.quality = quality;
    return l;
}

JpegLayout withDensity(JpegLayout l, int unit, int density) {
    l.densityUnit = unit;
    l.density = density;
    return l;
}

JpegLayout withoutJfif(JpegLayout l) {
    l.jfif = false;
    return l;
}

}  // namespace

// A restart interval other than 0 equals one row of MCUs, so it follows from width and sampling.
// At 1, 1 an MCU is 8 pixels wide and 628 pixels need 79; at 2, 2 it is 16 wide and 435 pixels
// need 28. Changing a width means working this out again to keep one interval a row.
const std::vector<PictureEntry>& pictureCatalogue() {
    static const std::vector<PictureEntry> entries = {
        {"assets/pictures/form1-background.jpg", 1680, 1050,
         withDensity(layout(1, 1, 210, kEditorRun, 86), 2, 28), paintArcsBackground,
         {8, 0, 757, 768}, Larger::ShownPartEnlarged},
        {"assets/pictures/form1-rebus.jpg", 435, 146, layout(2, 2, 28, kEditorRun, 92),
         paintRebusForm1, {0, 0, 435, 146}, Larger::Drawn},
        {"assets/pictures/form2-background.jpg", 3000, 2000, layout(2, 2, 0, {Comment}, 84),
         paintSnowBackground, {1288, 856, 758, 784}, Larger::ShownPartEnlarged},
        {"assets/pictures/form2-rebus.jpg", 628, 196, layout(1, 1, 79, kEditorRunWithProfile, 92),
         paintRebusForm2, {0, 0, 628, 196}, Larger::Drawn},
        {"assets/pictures/form3-background.jpg", 2560, 1600, layout(2, 2, 0, {Comment}, 84),
         paintTrainBackground, {24, 56, 757, 778}, Larger::ShownPartEnlarged},
        {"assets/pictures/form3-rebus.jpg", 627, 196, layout(1, 1, 79, kEditorRun, 92),
         paintRebusForm3, {0, 0, 627, 185}, Larger::Drawn},
        {"assets/pictures/form3-hotspot.jpg", 14, 14, layout(1, 1, 2, kEditorRun, 92),
         paintHotspot, {0, 0, 1, 1}},
        {"assets/pictures/form4-background.jpg", 1440, 900, layout(2, 2, 0, {}, 86),
         paintCitrusBackground, {360, 0, 756, 773}, Larger::ShownPartEnlarged},
        {"assets/pictures/form4-rebus.jpg", 651, 204, layout(1, 1, 82, kEditorRun, 92),
         paintRebusForm4, {0, 0, 641, 185}, Larger::Drawn},
        {"assets/pictures/form5-background.jpg", 1600, 1200, layout(2, 2, 0, {Comment}, 88),
         paintBeachBackground, {224, 160, 757, 780}, Larger::ShownPartEnlarged},
        {"assets/pictures/form5-rebus.jpg", 651, 204, layout(1, 1, 82, kEditorRun, 92),
         paintRebusForm5, {0, 0, 651, 193}, Larger::Drawn},
        {"assets/pictures/form7-background.jpg", 1920, 1200,
         layout(2, 1, 0, {Photoshop, Exif, Xmp}, 88), paintGoldBackground, {104, 512, 755, 540},
         Larger::ShownPartEnlarged},
        {"assets/pictures/form7-trophy.jpg", 236, 236,
         withDensity(layout(1, 1, 30, kEditorRun, 92), 1, 300), paintTrophy, {0, 0, 225, 236}, Larger::Drawn},
        {"assets/pictures/form10-closing.jpg", 627, 860,
         withoutJfif(layout(1, 1, 79, kEditorRun, 90)), paintClosing, {16, 16, 609, 838}, Larger::Drawn},
    };
    return entries;
}

const std::vector<GlyphEntry>& glyphCatalogue() {
    static const std::vector<GlyphEntry> entries = {
        {"assets/glyphs/hint.bmp", hintGlyph, 2834},
        {"assets/glyphs/next.bmp", nextGlyph, 2834},
        {"assets/glyphs/accept.bmp", acceptGlyph, 2835},
    };
    return entries;
}

std::string largerName(const std::string& file) {
    const auto dot = file.rfind('.');
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

}  // namespace rebus::pictures
