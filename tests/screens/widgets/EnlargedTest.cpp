// Pictures and glyphs on a scaled screen: resampled smoothly as they are
// painted, covering their boxes in whole device pixels, with transparent
// pixels bringing no colour into the edges.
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
// glyph's cut-out colour may be, red underneath.
QImage whiteSquareOnTransparentRed() {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 0));
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x) image.setPixel(x, y, qRgba(255, 255, 255, 255));
    return image;
}

// A blue device of `layout` pixels at the ratio, with `image` drawn at `at`.
QImage drawnAt(double ratio, QSize layout, QPoint at, const QImage& image) {
    QImage device((QSizeF(layout) * ratio).toSize(), QImage::Format_RGB32);
    device.fill(qRgb(0, 0, 255));
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    drawEnlarged(painter, at, image);
    painter.end();
    return device;
}

TEST_P(EnlargedTest, BlendsSmoothlyAndLeavesNoFringeOfTheTransparentColour) {
    const double ratio = GetParam();
    const QImage out = drawnAt(ratio, QSize(12, 12), QPoint(1, 1), whiteSquareOnTransparentRed());
    int blended = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            // White over blue, in any share, has equal red and green.
            EXPECT_LE(std::abs(qRed(p) - qGreen(p)), 1) << "at " << x << "," << y;
            EXPECT_EQ(qBlue(p), 255) << "at " << x << "," << y;
            if (qRed(p) > 10 && qRed(p) < 245) ++blended;
        }
    EXPECT_GT(blended, 0) << "the edges are not blended: not a smooth enlargement";
    const int middle = int(6 * ratio);
    EXPECT_EQ(out.pixel(middle, middle) & 0xffffff, 0xffffffu);
    EXPECT_EQ(out.pixel(0, 0) & 0xffffff, 0x0000ffu);
}

TEST_P(EnlargedTest, CoversEveryDevicePixelOfItsBoxAndNoMore) {
    const double ratio = GetParam();
    QImage green(9, 7, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    const QImage out = drawnAt(ratio, QSize(20, 20), QPoint(3, 5), green);
    const auto isGreen = [&](int x, int y) { return (out.pixel(x, y) & 0xffffff) == 0x00ff00u; };
    // Along a row and down a column through the middle: one run of green,
    // as long as the box's 9 x 7 layout pixels rounded up to whole device
    // pixels, starting where the box starts (3, 5) x ratio.
    const auto run = [&](QPoint from, QPoint step, int& start) {
        int length = 0;
        start = -1;
        for (QPoint p = from; out.rect().contains(p); p += step)
            if (isGreen(p.x(), p.y())) {
                if (start < 0) start = step.x() ? p.x() : p.y();
                EXPECT_EQ(start + length, step.x() ? p.x() : p.y()) << "the green is not one run";
                ++length;
            }
        return length;
    };
    int left = 0, top = 0;
    EXPECT_EQ(run(QPoint(0, int(8 * ratio)), QPoint(1, 0), left), int(std::ceil(9 * ratio - 1e-6)));
    EXPECT_EQ(run(QPoint(int(7 * ratio), 0), QPoint(0, 1), top), int(std::ceil(7 * ratio - 1e-6)));
    EXPECT_NEAR(left, 3 * ratio, 0.5);
    EXPECT_NEAR(top, 5 * ratio, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Ratios, EnlargedTest, ::testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

// A background is converted and drawn a band of rows at a time: the bands
// meet without a seam, and the whole is the very picture one smooth draw of
// it gives, also when a paint reaches only part of it.
TEST_P(EnlargedTest, ALargePictureDrawnInBandsIsOneSmoothDraw) {
    const double ratio = GetParam();
    QImage picture(300, 260, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 251, (y * 11) % 256));
    const QSize layout(310, 270);
    const QPoint at(3, 5);
    QImage expected((QSizeF(layout) * ratio).toSize(), QImage::Format_RGB32);
    expected.fill(qRgb(0, 0, 255));
    expected.setDevicePixelRatio(ratio);
    {
        const auto cover = [ratio](int n) { return std::ceil(n * ratio - 1e-6) / ratio; };
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(at, QSizeF(cover(picture.width()), cover(picture.height()))),
                          picture.convertToFormat(QImage::Format_RGB32));
    }
    const auto differences = [&](const QImage& out) {
        int differ = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) differ += out.pixel(x, y) != expected.pixel(x, y);
        return differ;
    };
    EXPECT_EQ(differences(drawnAt(ratio, layout, at, picture)), 0) << "drawn whole";
    // A paint reaching some middle rows only, over black.
    QImage parts = drawnAt(ratio, layout, at, picture);
    {
        const QRect middle(at.x(), 100, picture.width(), 150);
        QPainter painter(&parts);
        painter.fillRect(middle, Qt::black);
        painter.setClipRect(middle);
        drawEnlarged(painter, at, picture);
    }
    EXPECT_EQ(differences(parts), 0) << "repainted in part";
}

TEST(EnlargedTest, AtRatioOneTheImageIsDrawnPixelForPixel) {
    const QImage image = whiteSquareOnTransparentRed();
    const QImage out = drawnAt(1.0, QSize(12, 12), QPoint(1, 1), image);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool square = x >= 4 && x < 8 && y >= 4 && y < 8;
            EXPECT_EQ(out.pixel(x, y) & 0xffffff, square ? 0xffffffu : 0x0000ffu) << "at " << x << "," << y;
        }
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

TEST_F(PictureOnScaledScreen, IsEnlargedSmoothlyInItsBoxAndTheSameOnEveryPaint) {
    const QImage first = paintAt(2.0);
    // The picture's box is 80 x 40 device pixels from (20, 20): red, then a
    // smooth seam, then blue (all within the JPEG's own error), and nothing of the window's white.
    EXPECT_GT(qRed(first.pixel(22, 30)), 220);
    EXPECT_LT(qBlue(first.pixel(22, 30)), 40);
    EXPECT_LT(qRed(first.pixel(98, 30)), 40);
    EXPECT_GT(qBlue(first.pixel(98, 30)), 200);
    EXPECT_EQ(first.pixel(19, 30) & 0xffffff, 0xffffffu) << "the picture starts left of its box";
    EXPECT_EQ(first.pixel(100, 30) & 0xffffff, 0xffffffu) << "the picture runs past its box";
    EXPECT_NE(first.pixel(99, 59) & 0xffffff, 0xffffffu) << "the picture stops short of its box";
    int seam = 0;  // neither pure red nor pure blue between them
    for (int x = 50; x < 70; ++x) {
        const QRgb p = first.pixel(x, 30);
        if (qRed(p) > 20 && qBlue(p) > 20) ++seam;
    }
    EXPECT_GT(seam, 0) << "the halves meet without blending: not a smooth enlargement";
    EXPECT_EQ(paintAt(2.0), first) << "a second paint differs";
}

// A repaint of part of the picture (a label changing over it) shows the very
// pixels a whole paint shows, with no seam where the parts meet.
TEST_F(PictureOnScaledScreen, PartsPaintedApartMeetWithoutASeam) {
    for (const double ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage whole = paintAt(ratio);
        ClientArea* area = form_.clientArea();
        QImage parts(whole.size(), QImage::Format_RGB32);
        parts.fill(Qt::black);
        parts.setDevicePixelRatio(ratio);
        for (const QRect& part : {QRect(0, 0, 27, 200), QRect(27, 0, 273, 17), QRect(27, 17, 273, 183)})
            area->render(&parts, part.topLeft(), QRegion(part));
        int differ = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) differ += whole.pixel(x, y) != parts.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
}  // namespace rebus::screens::testing
