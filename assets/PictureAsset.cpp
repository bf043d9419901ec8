/*
 * Holds one picture's file bytes and hands out its RGB888 pixels: glyph() fills them at creation,
 * while jpeg() stores only header values and leaves decoding to the first pixels() call. The
 * stored size steers the rest, since a zero width or height marks the asset empty and stops any
 * decode. Failures on all three paths end in becomeEmpty(), which resets size and pixels together.
 * The decode counter is shared by the whole process.
 */
#include "assets/PictureAsset.h"

#include "assets/BmpReader.h"
#include "assets/JpegCodec.h"

#include <atomic>
#include <iostream>

namespace rebus::assets {
namespace {

std::atomic<long> g_decodeCount{0};

const char* kindName(PictureKind kind) { return kind == PictureKind::Jpeg ? "JPEG picture" : "BMP glyph"; }

}  // namespace

PictureAsset::PictureAsset(std::string holder, PictureRole role, PictureKind kind,
                           std::span<const std::uint8_t> fileBytes, ByteStorage storage)
    : holder_(std::move(holder)), role_(role), kind_(kind)
{
    if (storage == ByteStorage::CarriedInProgram) {
        // pixels() reads a JPEG through this view later, so the caller's bytes must still exist
        // then.
        fileBytes_ = fileBytes;
    } else {
        ownedBytes_.assign(fileBytes.begin(), fileBytes.end());
        fileBytes_ = ownedBytes_;
    }
}

void PictureAsset::becomeEmpty(const std::string& why)
{
    width_ = 0;
    height_ = 0;
    pixels_.clear();
    // clear() keeps the capacity, so this asks for the memory of a failed decode to be given back.
    pixels_.shrink_to_fit();
    // One write, so that the report is a single line even if stderr is shared.
    std::cerr << ("rebus: " + holder_ + ": " + kindName(kind_) + " left empty: " + why + "\n") << std::flush;
}

PictureAsset PictureAsset::jpeg(std::string holder, PictureRole role, std::span<const std::uint8_t> fileBytes,
                                ByteStorage storage)
{
    PictureAsset a(std::move(holder), role, PictureKind::Jpeg, fileBytes, storage);
    // No bytes is an empty picture, not a damaged one: nothing to report.
    if (a.fileBytes_.empty())
        return a;
    const JpegHeader h = readJpegHeader(a.fileBytes_);
    if (!h.error.empty()) {
        a.becomeEmpty("cannot read the header: " + h.error);
        return a;
    }
    a.width_ = h.width;
    a.height_ = h.height;
    a.rgbSource_ = h.rgbSource;
    return a;
}

PictureAsset PictureAsset::glyph(std::string holder, PictureRole role, std::span<const std::uint8_t> fileBytes,
                                 ByteStorage storage)
{
    PictureAsset a(std::move(holder), role, PictureKind::Bmp, fileBytes, storage);
    if (a.fileBytes_.empty())
        return a;
    BmpImage img = readBmp(a.fileBytes_);
    if (!img.error.empty()) {
        a.becomeEmpty("cannot read the file: " + img.error);
        return a;
    }
    a.width_ = img.width;
    a.height_ = img.height;
    a.pixels_ = std::move(img.rgb);
    return a;
}

std::span<const std::uint8_t> PictureAsset::pixels()
{
    if (kind_ != PictureKind::Jpeg || decodeTried_ || empty())
        return pixels_;
    // Whatever happens, this picture is never decoded again.
    decodeTried_ = true;
    ++g_decodeCount;
    DecodeSettings settings;
    settings.rgbSource = rgbSource_;
    // The depth is read at this first decode, so a later setDisplayDepth() leaves pixels already
    // held unchanged.
    settings.reduceTo236Colours = displayDepth() <= 8;
    const std::string error = decodeJpeg(fileBytes_, settings, width_, height_, pixels_);
    if (!error.empty())
        becomeEmpty("cannot decode: " + error);
    return pixels_;
}

Rgb PictureAsset::transparentColor() const
{
    if (empty() || pixels_.empty())
        return {0, 0, 0};
    // Rows run top first, so the last one starts after height - 1 full rows: in a 4 x 3 glyph, at
    // byte 2 * 4 * 3 = 24.
    const std::size_t at = std::size_t(height_ - 1) * std::size_t(width_) * 3;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

long PictureAsset::decodeCount() { return g_decodeCount.load(); }

}  // namespace rebus::assets
