#pragma once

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

// A holder's picture as designed and, where the picture maker drew it again
// at twice the size, that one too. The larger one is read from its file only
// when a paint first chooses it, so a screen that never does pays nothing
// for it, not even the pages of its file.
class PictureSizes {
public:
    PictureSizes(std::unique_ptr<assets::PictureAsset> designed, std::span<const std::uint8_t> largerFile = {},
                 assets::ByteStorage storage = assets::ByteStorage::Copy);

    assets::PictureAsset* designed() const { return designed_.get(); }
    // The larger picture once a paint has chosen it; null before, and where
    // there is none.
    assets::PictureAsset* larger() const { return larger_.get(); }

    struct Choice {
        assets::PictureAsset* asset = nullptr;  // null: nothing to draw
        int pixelsPerLayoutPixel = 1;
    };
    // The picture to draw at `devicePixelsPerLayoutPixel`: the larger one
    // where drawsLarger() says so and it is there, twice the designed size
    // each way; else the designed one.
    Choice choose(double devicePixelsPerLayoutPixel);

private:
    std::unique_ptr<assets::PictureAsset> designed_;
    std::span<const std::uint8_t> largerFile_;
    assets::ByteStorage storage_;
    std::unique_ptr<assets::PictureAsset> larger_;
    bool largerTried_ = false;
};

}  // namespace rebus::screens
