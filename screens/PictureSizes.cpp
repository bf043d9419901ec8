#include "screens/PictureSizes.h"

#include <QSize>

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
                           assets::ByteStorage storage, QPoint shownFrom)
    : designed_(std::move(designed)), largerFile_(largerFile), storage_(storage), largerOrigin_(shownFrom) {}

PictureSizes::Choice PictureSizes::choose(double paintRatio, double layoutScale) {
    if (!designed_ || designed_->empty()) return {};
    const Choice designed{designed_.get(), 1, {}};
    if (!drawsLarger(paintRatio * layoutScale) || largerFile_.empty()) return designed;
    if (!largerTried_) {
        largerTried_ = true;
        const std::string holder = designed_->holder() + " (" + std::to_string(kLargerFactor) + "x)";
        auto larger = std::make_unique<assets::PictureAsset>(
            designed_->kind() == assets::PictureKind::Jpeg
                ? assets::PictureAsset::jpeg(holder, designed_->role(), largerFile_, storage_)
                : assets::PictureAsset::glyph(holder, designed_->role(), largerFile_, storage_));
        // Twice the designed size is the whole picture; anything smaller is
        // the part the holder shows. Either lies on whole designed pixels
        // inside the designed picture, or it would move what it shows.
        const int k = kLargerFactor;
        const QSize whole(k * designed_->width(), k * designed_->height());
        if (QSize(larger->width(), larger->height()) == whole) largerOrigin_ = QPoint();
        if (larger->width() % k == 0 && larger->height() % k == 0 &&
            k * largerOrigin_.x() + larger->width() <= whole.width() &&
            k * largerOrigin_.y() + larger->height() <= whole.height())
            larger_ = std::move(larger);
    }
    if (!larger_ || larger_->empty()) return designed;
    // A part's corner falls on a whole layout pixel only where the layout is
    // not shrunk.
    if (!largerOrigin_.isNull() && layoutScale != 1.0) return designed;
    return {larger_.get(), kLargerFactor, largerOrigin_};
}

}  // namespace rebus::screens
