// Pictures and glyphs on a scaled screen: resampled smoothly once, not on
// every paint, with transparent pixels bringing no colour into the edges.
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "TestForm.h"
#include "screens/ClientArea.h"
#include "screens/Enlarged.h"
#include "screens/Picture.h"

namespace rebus::screens::testing {
namespace {

class EnlargedTest : public ::testing::TestWithParam<double> {};

// An opaque white square in a field whose pixels are transparent but, as a
// glyph's cut-out colour is, red underneath.
QImage whiteSquareOnTransparentRed() {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 0));
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x) image.setPixel(x, y, qRgba(255, 255, 255, 255));
    return image;
}

TEST_P(EnlargedTest, CoversWholeDevicePixelsAndLeavesNoFringeOfTheTransparentColour) {
    const double ratio = GetParam();
    const QImage out = enlarged(whiteSquareOnTransparentRed(), ratio);
    EXPECT_EQ(out.width(), int(std::ceil(10 * ratio)));
    EXPECT_EQ(out.height(), int(std::ceil(10 * ratio)));
    EXPECT_DOUBLE_EQ(out.devicePixelRatio(), ratio);

    const QImage plain = out.convertToFormat(QImage::Format_ARGB32);
    int blended = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            if (qAlpha(p) < 255) ++blended;
            // Whatever its coverage, a pixel shows the square's white.
            EXPECT_GE(qGreen(p), 250) << "at " << x << "," << y << " alpha " << qAlpha(p);
            EXPECT_GE(qBlue(p), 250) << "at " << x << "," << y << " alpha " << qAlpha(p);
        }
    EXPECT_GT(blended, 0) << "the edges are not blended: not a smooth enlargement";
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0);
    EXPECT_EQ(plain.pixel(plain.width() / 2, plain.height() / 2), qRgba(255, 255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Ratios, EnlargedTest, ::testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

TEST(EnlargedTest, AtRatioOneTheImageIsItself) {
    const QImage image = whiteSquareOnTransparentRed();
    EXPECT_EQ(enlarged(image, 1.0).cacheKey(), image.cacheKey());
}

// A window with a two-colour picture, its left half red, its right blue.
class PictureOnScaledScreen : public ::testing::Test {
protected:
    void SetUp() override {
        QImage halves(40, 20, QImage::Format_RGB32);
        halves.fill(QColor(255, 0, 0));
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) halves.setPixel(x, y, qRgb(0, 0, 255));
        files_.jpeg("halves.jpg", halves);
        ASSERT_NO_FATAL_FAILURE(buildAndShow(
            testWindow({{.kind = ControlKind::Image, .name = "Image1", .left = 10, .top = 10, .width = 40,
                         .height = 20, .picture = PictureRef{"halves.jpg", assets::PictureRole::Rebus}}}),
            form_, files_));
        picture_ = dynamic_cast<Picture*>(form_.clientArea()->drawn().front());
        ASSERT_NE(picture_, nullptr);
    }

    // The client area drawn into an image at the ratio, as the backing store
    // of a scaled screen is.
    QImage paintAt(double ratio) {
        ClientArea* area = form_.clientArea();
        QImage image((QSizeF(area->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        area->render(&image);
        return image;
    }

    TestFiles files_;
    TestForm form_;
    Picture* picture_ = nullptr;
};

TEST_F(PictureOnScaledScreen, IsEnlargedOnceAndGivenUpWhenItsWindowHides) {
    const QImage first = paintAt(2.0);
    ASSERT_TRUE(picture_->holdsEnlargement());
    // The picture's box is 80 x 40 device pixels from (20, 20): red, then a
    // smooth seam, then blue (all within the JPEG's own error), and nothing of the window's white.
    EXPECT_GT(qRed(first.pixel(22, 30)), 220);
    EXPECT_LT(qBlue(first.pixel(22, 30)), 40);
    EXPECT_LT(qRed(first.pixel(98, 30)), 40);
    EXPECT_GT(qBlue(first.pixel(98, 30)), 200);
    EXPECT_EQ(first.pixel(19, 30) & 0xffffff, 0xffffffu) << "the picture starts left of its box";
    int seam = 0;  // neither pure red nor pure blue between them
    for (int x = 50; x < 70; ++x) {
        const QRgb p = first.pixel(x, 30);
        if (qRed(p) > 20 && qBlue(p) > 20) ++seam;
    }
    EXPECT_GT(seam, 0) << "the halves meet without blending: not a smooth enlargement";

    EXPECT_EQ(paintAt(2.0), first) << "a second paint differs";
    EXPECT_TRUE(picture_->holdsEnlargement());
    paintAt(1.0);
    EXPECT_FALSE(picture_->holdsEnlargement()) << "an enlargement is held for an unscaled paint";

    paintAt(1.5);
    ASSERT_TRUE(picture_->holdsEnlargement());
    form_.hide();
    EXPECT_FALSE(picture_->holdsEnlargement()) << "the hidden window keeps its enlargement";
}

}  // namespace
}  // namespace rebus::screens::testing
