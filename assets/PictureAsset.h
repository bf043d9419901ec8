#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/PixelBuffer.h"

namespace rebus::assets {

enum class PictureKind { Jpeg, Bmp };
enum class PictureRole { Background, Rebus, Hotspot, Trophy, Closing, HintGlyph, NextGlyph, AcceptGlyph };

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Bits per pixel of the display, measured once at start-up. At 8 or fewer,
// JPEG pictures are reduced to a 236-colour palette of their own when decoded.
void setDisplayDepth(int bitsPerPixel);
int displayDepth();

// One picture carried in the program: a JPEG held by a picture control or a
// BMP glyph held by a glyph button. Pixels are RGB888, top row first, rows of
// width*3 bytes with no padding.
// Where an asset's file bytes live. Files carried in the program's own data
// are there for the whole run, so the asset keeps a view of them; any other
// bytes are copied and owned by the asset.
enum class ByteStorage { Copy, CarriedInProgram };

class PictureAsset {
public:
    // Keeps the bytes and reads the markers up to the first start-of-scan;
    // decodes nothing. No bytes make an empty asset, silently; an unreadable
    // header leaves the asset empty and is reported once on stderr with the
    // holder's name.
    static PictureAsset jpeg(std::string holder, PictureRole role, std::span<const std::uint8_t> fileBytes,
                             ByteStorage storage = ByteStorage::Copy);
    // Reads the pixels now. No bytes make an empty asset, silently; a
    // malformed file leaves the asset empty and is reported once on stderr
    // with the holder's name.
    static PictureAsset glyph(std::string holder, PictureRole role, std::span<const std::uint8_t> fileBytes,
                              ByteStorage storage = ByteStorage::Copy);

    PictureAsset(PictureAsset&&) noexcept = default;
    PictureAsset& operator=(PictureAsset&&) noexcept = default;
    PictureAsset(const PictureAsset&) = delete;
    PictureAsset& operator=(const PictureAsset&) = delete;

    const std::string& holder() const { return holder_; }
    PictureRole role() const { return role_; }
    PictureKind kind() const { return kind_; }
    std::span<const std::uint8_t> fileBytes() const { return fileBytes_; }

    // Header values; asking never decodes.
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // The first call on a JPEG decodes the whole picture and keeps the result
    // for the rest of the run. A picture the decoder refuses becomes empty,
    // is reported once on stderr, and returns no pixels from then on.
    std::span<const std::uint8_t> pixels();
    // True once the pixels are held: a glyph from its creation, a JPEG after
    // its first successful decode.
    bool decoded() const { return !pixels_.empty(); }

    // A glyph's bottom-left pixel, the colour its button draws as transparent.
    // Black for an empty asset.
    Rgb transparentColor() const;

    // JPEG decodes started by this process, successful or not.
    static long decodeCount();

private:
    PictureAsset(std::string holder, PictureRole role, PictureKind kind, std::span<const std::uint8_t> fileBytes,
                 ByteStorage storage);
    void becomeEmpty(const std::string& why);

    std::string holder_;
    PictureRole role_;
    PictureKind kind_;
    std::vector<std::uint8_t> ownedBytes_;      // empty when the bytes are carried in the program
    std::span<const std::uint8_t> fileBytes_;  // a moved vector keeps its buffer, so this stays valid
    int width_ = 0;
    int height_ = 0;
    bool rgbSource_ = false;  // JPEG: samples are R, G, B rather than Y, Cb, Cr
    bool decodeTried_ = false;
    PixelBuffer pixels_;
};

}  // namespace rebus::assets
