#pragma once

#include <QPoint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "assets/PictureAsset.h"

namespace rebus::screens {

// "form1-rebus.jpg" -> "form1-rebus@2x.jpg": the toolkit's own convention
// for a picture drawn at twice the size.
std::string largerFileName(std::string_view file);

// Whether a holder draws its larger picture at this many device pixels a
// layout pixel (the toolkit's pixel ratio times the layout's own factor).
bool drawsLarger(double devicePixelsPerLayoutPixel);

// A holder's picture as designed and, where the picture maker made it again
// at twice the size, that one too: the whole picture, or (a background) only
// the part its holder shows, which starts at `shownFrom` in designed pixels
// (where the holder stands left of or above the client area). The
// larger one is read from its file only when a paint first chooses it, so a
// screen that never does pays nothing for it, not even the pages of its file.
class PictureSizes {
public:
    PictureSizes(std::unique_ptr<assets::PictureAsset> designed, std::span<const std::uint8_t> largerFile = {},
                 assets::ByteStorage storage = assets::ByteStorage::Copy, QPoint shownFrom = {});

    assets::PictureAsset* designed() const { return designed_.get(); }
    // The larger picture once a paint has chosen it; null before, and where
    // there is none.
    assets::PictureAsset* larger() const { return larger_.get(); }

    struct Choice {
        assets::PictureAsset* asset = nullptr;  // null: nothing to draw
        int pixelsPerLayoutPixel = 1;
        QPoint origin;  // where its top-left pixel lies in the designed picture
    };
    // The picture to draw on a device of `paintRatio` with the layout at
    // `layoutScale`: the larger one where drawsLarger() says so and it is
    // there; else the designed one. A larger part that starts inside the
    // picture is drawn only where the layout is not shrunk.
    Choice choose(double paintRatio, double layoutScale);

private:
    std::unique_ptr<assets::PictureAsset> designed_;
    std::span<const std::uint8_t> largerFile_;
    assets::ByteStorage storage_;
    QPoint largerOrigin_;  // the holder's shownFrom until the larger file says it is whole
    std::unique_ptr<assets::PictureAsset> larger_;
    bool largerTried_ = false;
};

}  // namespace rebus::screens
