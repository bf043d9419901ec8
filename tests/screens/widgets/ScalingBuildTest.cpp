/*
 * Builds a window designed at 96 dpi and checks where its parts land at other resolutions and in a
 * shrunk layout. The tests start from one description, pass it with pictures held in memory
 * through buildAndShow, then read places, sizes and fonts back from the form. For 96, 120 and 144
 * dpi the expected ratio is measured, not fixed: the window font's height at that resolution over
 * the 13 it has in the design. The shrunk layout is checked against numbers worked out for 88 %.
 */
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/Label.h"
#include "screens/Look.h"
#include "screens/Picture.h"
#include "screens/PushButton.h"
#include "screens/Scaler.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

ScreenDescription designedAt96() {
    // The label brings its own font and turns parentFont off; the button names none, so it is
    // expected to follow the window font.
    return {.name = "TestForm", .className = "TTestForm", .left = 40, .top = 30, .clientWidth = 300,
            .clientHeight = 200, .borderStyle = BorderStyle::bsNone, .color = Color::clWhite,
            .font = FontDescription{.name = "MS Sans Serif", .height = -11, .color = Color::clWindowText,
                                    .style = fsRegular},
            .pixelsPerInch = 96, .textHeight = 13,
            .controls = {
                {.kind = K::Image, .name = "Image1", .left = 10, .top = 20, .width = 100, .height = 33,
                 .picture = PictureRef{"p.jpg", assets::PictureRole::Rebus}},
                {.kind = K::Button, .name = "Button1", .left = 5, .top = 7, .width = 90, .height = 25,
                 .caption = "OK"},
                {.kind = K::Label, .name = "Label1", .left = 30, .top = 60, .width = 9, .height = 9,
                 .font = FontDescription{.name = "Arial", .height = -21}, .parentFont = false, .caption = "Ж"},
            }};
}

// The rule for a control's place and size, with H1 from the window font.
QRect scaled(QRect r, int h1) {
    // Edges are scaled and the size is what lies between them, so rounding can change a size by a
    // pixel. With h1 at 16, top 7 gives 8.6, so 9, and bottom 32 gives 39.4, so 39: the height is
    // 30, where 25 scaled alone would give 31. QRect::right() is left + width - 1, hence the sums.
    const int left = mulDiv(r.left(), h1, 13), top = mulDiv(r.top(), h1, 13);
    return QRect(left, top, mulDiv(r.left() + r.width(), h1, 13) - left, mulDiv(r.top() + r.height(), h1, 13) - top);
}

class ScalingBuildTest : public ::testing::TestWithParam<int> {};

TEST_P(ScalingBuildTest, ControlsScaleByTheWindowFontWhileTheWindowPlaceAndPicturesStay) {
    const int dpi = GetParam();
    const int windowFontHeight = mulDiv(-11, dpi, 96);
    const int h1 = QFontMetrics(toQFont(Font{.height = windowFontHeight})).height();
    // At 96 dpi the ratio must be exactly 1. Elsewhere it must not be, or the checks below would
    // pass with no scaling at all.
    if (dpi == 96) ASSERT_EQ(h1, 13);
    else ASSERT_NE(h1, 13) << "this resolution would scale nothing";

    TestFiles files;
    files.jpeg("p.jpg", 50, 40, Qt::blue);
    TestForm form;
    buildAndShow(designedAt96(), form, files, dpi);

    EXPECT_EQ(form.pos(), QPoint(40, 30));
    EXPECT_EQ(form.clientSize(), QSize(mulDiv(300, h1, 13), mulDiv(200, h1, 13)));
    EXPECT_EQ(form.font().pixelSize(), -windowFontHeight);
    EXPECT_EQ(form.picture("Image1")->rect(), scaled({10, 20, 100, 33}, h1));
    // The control's rectangle grows with the ratio, but the picture in it keeps the 50 x 40 pixels
    // of its file.
    EXPECT_EQ(form.picture("Image1")->asset()->width(), 50);
    EXPECT_EQ(form.picture("Image1")->asset()->height(), 40);
    EXPECT_EQ(form.pushButton("Button1")->geometry(), scaled({5, 7, 90, 25}, h1));
    EXPECT_EQ(form.pushButton("Button1")->font().pixelSize(), -windowFontHeight);

    // Its own font: points at the screen's resolution, scaled, back to pixels.
    const int points = -mulDiv(-21, 72, dpi);
    // Rounding happens at each step, so the order matters. At 96 dpi 21 pixels are 15.75 points,
    // taken as 16; 13/13 leaves them, and 21.33 pixels come back as 21.
    const int ownHeight = -mulDiv(mulDiv(points, h1, 13), dpi, 72);
    const Label& label = *form.label("Label1");
    EXPECT_EQ(label.font().pixelSize(), -ownHeight);
    EXPECT_EQ(label.rect().topLeft(), scaled({30, 60, 9, 9}, h1).topLeft());
    // The described 9 x 9 is not kept: the label takes its size from its text in the scaled font,
    // so only its corner follows the rule for places.
    EXPECT_EQ(label.rect().size(), QSize(QFontMetrics(label.font()).horizontalAdvance(u'Ж'),
                                         QFontMetrics(label.font()).height()));
}

TEST_P(ScalingBuildTest, AnOuterSizeIsNeverScaled) {
    ScreenDescription d = designedAt96();
    d.clientWidth.reset();
    d.clientHeight.reset();
    d.width = 400;
    d.height = 300;
    TestFiles files;
    files.jpeg("p.jpg", 50, 40, Qt::blue);
    TestForm form;
    buildAndShow(d, form, files, GetParam());
    EXPECT_EQ(form.frameGeometry().size(), QSize(400, 300));
    EXPECT_EQ(form.pos(), QPoint(40, 30));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScalingBuildTest, ::testing::Values(96, 120, 144));

TEST(ScalingBuildTest, AWindowFontLeftOutIsNotScaledButControlsAre) {
    ScreenDescription d = designedAt96();
    // At 144 dpi the described font would have grown; without it the font stays at 11 pixels,
    // whatever the resolution.
    d.font.reset();
    TestFiles files;
    files.jpeg("p.jpg", 50, 40, Qt::blue);
    TestForm form;
    buildAndShow(d, form, files, 144);
    // The default font measures 13, so H1 equals H0 and nothing moves.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.pushButton("Button1")->geometry(), QRect(5, 7, 90, 25));
}

// A screen too small for the windows: the whole layout shrunk to 88 %.
TEST(ScalingBuildTest, AShrunkLayoutShrinksPlacesSizesFontsAndPicturesByOneFactor) {
    TestFiles files;
    files.jpeg("p.jpg", 50, 20, Qt::blue);
    TestForm form;
    // Resolution stays at 96, where the font ratio is 1, so the 88 % is the only factor at work.
    buildAndShow(designedAt96(), form, files, 96, 88);

    EXPECT_EQ(form.pos(), QPoint(35, 26));              // 35.2, 26.4
    EXPECT_EQ(form.clientSize(), QSize(264, 176));
    EXPECT_EQ(form.font().pixelSize(), 10);             // 9.68
    EXPECT_EQ(form.picture("Image1")->rect(), QRect(9, 18, 88, 29));
    // Edges 4.4, 6.16, 83.6, 28.16.
    EXPECT_EQ(form.pushButton("Button1")->geometry(), QRect(4, 6, 80, 22));
    EXPECT_EQ(form.pushButton("Button1")->font().pixelSize(), 10);
    EXPECT_EQ(form.label("Label1")->font().pixelSize(), 18);  // 18.48

    // The picture's 50 x 20 pixels drawn into 44 x 17.6, whole pixels: 44 x 18
    // from its corner at 9, 18; the button covers its rows above 28.
    const QImage shot = render(form);
    const auto blue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; };
    // The search runs from row 28 to the client's end at 176. The picture fills rows 18 to 35,
    // which leaves 36 - 28 = 8 of them in view.
    EXPECT_EQ(boundingBox(shot, QRect(0, 28, 264, 148), blue), QRect(9, 28, 44, 8));
}

}  // namespace
}  // namespace rebus::screens::testing
