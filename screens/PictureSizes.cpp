#include "screens/PictureSizes.h"

namespace rebus::screens {

namespace {

constexpr int kLargerFactor = 2;

}  // namespace

std::string largerFileName(std::string_view file) {
    const auto dot = file.rfind('.');
    if (dot == std::string_view::npos) return std::string(file) + "@2x";
    return std::string(file.substr(0, dot)) + "@2x" + std::string(file.substr(dot));
}

bool drawsLarger(double devicePixelsPerLayoutPixel) {
    // From 1.5 on, the larger picture shrunk to fit loses less of its lines
    // than the designed one enlarged; below it (1.25, or a 2x screen with the
    // layout shrunk under 0.75) the designed one stays, and at 1 it is drawn
    // pixel for pixel as designed.
    return devicePixelsPerLayoutPixel >= 1.5;
}

PictureSizes::PictureSizes(std::unique_ptr<assets::PictureAsset> designed, std::span<const std::uint8_t> largerFile,
                           assets::ByteStorage storage)
    : designed_(std::move(designed)), largerFile_(largerFile), storage_(storage) {}

PictureSizes::Choice PictureSizes::choose(double devicePixelsPerLayoutPixel) {
    if (!designed_ || designed_->empty()) return {};
    if (!drawsLarger(devicePixelsPerLayoutPixel) || largerFile_.empty()) return {designed_.get(), 1};
    if (!largerTried_) {
        largerTried_ = true;
        const std::string holder = designed_->holder() + " (" + std::to_string(kLargerFactor) + "x)";
        auto larger = std::make_unique<assets::PictureAsset>(
            designed_->kind() == assets::PictureKind::Jpeg
                ? assets::PictureAsset::jpeg(holder, designed_->role(), largerFile_, storage_)
                : assets::PictureAsset::glyph(holder, designed_->role(), largerFile_, storage_));
        // A larger picture of any other size would move what it shows.
        if (larger->width() == kLargerFactor * designed_->width() &&
            larger->height() == kLargerFactor * designed_->height())
            larger_ = std::move(larger);
    }
    if (!larger_ || larger_->empty()) return {designed_.get(), 1};
    return {larger_.get(), kLargerFactor};
}

}  // namespace rebus::screens
