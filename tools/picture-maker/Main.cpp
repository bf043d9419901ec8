// rebus-picture-maker OUTPUT_ROOT [NAME_PART...]
//
// Draws every picture, glyph and icon the program carries and writes them
// under OUTPUT_ROOT (assets/pictures, assets/glyphs, assets/icon) together
// with docs/contact-sheet.png; the pictures whose lines and letters are read,
// and the glyphs, also at twice their size (NAME@2x), which the contact sheet
// leaves out. With NAME_PART arguments only the files whose
// names contain one of them are made, and no contact sheet.

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "picture-maker/BmpWriter.h"
#include "picture-maker/Canvas.h"
#include "picture-maker/Catalogue.h"
#include "picture-maker/ContactSheet.h"
#include "picture-maker/Icon.h"

namespace fs = std::filesystem;
using namespace rebus::pictures;

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream in a failed state and turns the write into a no-op, so this
    // one test catches both.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Plain, case-sensitive substring match on the name as given, directories included. No parts means
// everything is wanted, and so does an empty part, since find returns 0 for it.
bool wanted(const std::string& name, const std::vector<std::string>& parts) {
    if (parts.empty()) return true;
    for (const auto& p : parts)
        if (name.find(p) != std::string::npos) return true;
    return false;
}

void writeIcons(const fs::path& root) {
    fs::create_directories(root / "assets/icon");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        cairo_surface_t* icon = makeIcon(size);
        // Size 64 gets the plain name; the others carry their size, so 16 becomes rebus-16.png.
        const fs::path file = root / "assets/icon" /
                              (size == 64 ? std::string("rebus.png")
                                          : "rebus-" + std::to_string(size) + ".png");
        if (cairo_surface_write_to_png(icon, file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
        cairo_surface_destroy(icon);
    }
}

}  // namespace

// Returns 0 on success, 2 for missing arguments and 1 when an exception from any step reaches the
// handler below. Files written before a failure stay on disk.
int main(int argc, char** argv) try {
    if (argc < 2) {
        std::cerr << "usage: rebus-picture-maker OUTPUT_ROOT [NAME_PART...]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::vector<std::string> parts(argv + 2, argv + argc);

    std::vector<Raster> pictures;
    std::vector<SheetItem> sheet;
    // The sheet keeps pointers into this vector, so it must not reallocate. Each catalogue entry
    // adds at most one raster, which makes the two sizes together a sufficient bound; a further
    // push_back per entry would need a larger reserve.
    pictures.reserve(pictureCatalogue().size() + glyphCatalogue().size());

    for (const PictureEntry& entry : pictureCatalogue()) {
        if (!wanted(entry.file, parts)) continue;
        Canvas canvas(entry.width, entry.height);
        entry.paint(canvas);
        pictures.push_back(canvas.raster());
        writeFile(root / entry.file, encodeJpeg(pictures.back(), entry.layout));
        // Only the size is compared: a visible part as large as the picture counts as uncut, and
        // the sheet then gets an empty Rect.
        const bool cut = entry.visible.w != entry.width || entry.visible.h != entry.height;
        sheet.push_back({fs::path(entry.file).filename().string(), &pictures.back(),
                         cut ? entry.visible : Rect{}, entry.width < 64 ? 8 : 1});
        std::cout << entry.file << '\n';
        if (entry.larger != Larger::None) {
            JpegLayout layout = entry.layout;
            // Twice the pixels at twice the density keep the physical size, so 72 dots per inch
            // become 144. With unit 0 the number is merely an aspect ratio and stays as it is.
            layout.density *= layout.densityUnit != 0 ? 2 : 1;
            Raster larger;
            // A Drawn entry is painted again on a canvas of scale 2, which gives real extra
            // detail. Otherwise the larger file is derived from the finished pixels, and from the
            // visible rectangle alone.
            if (entry.larger == Larger::Drawn) {
                Canvas canvas(entry.width, entry.height, 2);
                entry.paint(canvas);
                larger = canvas.raster();
            } else {
                larger = enlargedPart(pictures.back(), entry.visible.x, entry.visible.y, entry.visible.w,
                                      entry.visible.h);
            }
            writeFile(root / largerName(entry.file), encodeJpeg(larger, layout));
            std::cout << largerName(entry.file) << '\n';
        }
    }
    for (const GlyphEntry& entry : glyphCatalogue()) {
        if (!wanted(entry.file, parts)) continue;
        pictures.push_back(entry.make(1));
        writeFile(root / entry.file, encodeBmp(pictures.back(), entry.pixelsPerMetre));
        sheet.push_back({fs::path(entry.file).filename().string(), &pictures.back(), Rect{}, 3});
        std::cout << entry.file << '\n';
        // The larger glyph is a temporary that goes straight to its file; the sheet refers to the
        // scale 1 raster only.
        writeFile(root / largerName(entry.file), encodeBmp(entry.make(2), entry.pixelsPerMetre * 2));
        std::cout << largerName(entry.file) << '\n';
    }
    // The icons are made as a group, decided by this one name: "icon" selects all the sizes, while
    // "rebus-32" selects none.
    if (wanted("assets/icon/rebus.png", parts)) {
        writeIcons(root);
        std::cout << "assets/icon\n";
    }
    // A filtered run has only some of the items and would overwrite the full sheet with a partial
    // one.
    if (parts.empty()) {
        fs::create_directories(root / "docs");
        writeContactSheet(sheet, (root / "docs/contact-sheet.png").string());
        std::cout << "docs/contact-sheet.png\n";
    }
    return 0;
} catch (const std::exception& e) {
    std::cerr << "rebus-picture-maker: " << e.what() << '\n';
    return 1;
}
