#include <gtest/gtest.h>

#include "screens/Scaler.h"

namespace rebus::screens {
namespace {

// A description laid out at 96 dpi whose window font measures 13 for "0",
// put on screens of three resolutions. H1 is what the window font measures
// once its height has been scaled; the numbers below are worked by hand.
struct ResolutionCase {
    int screenDpi;
    int windowFontHeight;  // -11 at the design resolution, scaled
    int measured;          // H1
    Scaler::Rect control;  // {10, 20, 100, 33} scaled
    int ownFontHeight;     // a control's own -21 scaled through points
    int clientWidth;       // 500 scaled
};

class ScalerResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ScalerResolutionTest, ScalesTheDescriptionByTheMeasuredHeight) {
    const ResolutionCase& p = GetParam();
    Scaler scaler(p.screenDpi, 96, 13);
    EXPECT_EQ(scaler.windowFontHeight(-11), p.windowFontHeight);
    scaler.setMeasuredTextHeight(p.measured);
    EXPECT_EQ(scaler.control({10, 20, 100, 33}), p.control);
    EXPECT_EQ(scaler.controlFontHeight(-21), p.ownFontHeight);
    EXPECT_EQ(scaler.clientExtent(500), p.clientWidth);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScalerResolutionTest, ::testing::Values(
    // 96 dpi and "0" measuring 13: used exactly as written.
    ResolutionCase{96, -11, 13, {10, 20, 100, 33}, -21, 500},
    // 120 dpi: -13.75 -> -14. With H1 16: left 12.3 -> 12, top 24.6 -> 25,
    // right 135.4 -> 135, bottom 65.2 -> 65. Own font: 12.6 pt -> 13 pt,
    // 13 * 16 / 13 = 16 pt -> 26.7 px -> -27. Client 615.4 -> 615.
    ResolutionCase{120, -14, 16, {12, 25, 123, 40}, -27, 615},
    // 144 dpi: -16.5 -> -17. With H1 19: left 14.6 -> 15, top 29.2 -> 29,
    // right 160.8 -> 161, bottom 77.46 -> 77. Own font: 10.5 pt -> 11 pt,
    // 11 * 19 / 13 = 16.1 -> 16 pt -> -32 px. Client 730.8 -> 731.
    ResolutionCase{144, -17, 19, {15, 29, 146, 48}, -32, 731}
));

// The layout's own factor, for a screen too small for the windows, comes
// after the resolution's scaling and shrinks every extent by its edges.
TEST(ScalerTest, TheLayoutFactorShrinksWhatTheResolutionGives) {
    struct Case {
        int screenDpi, measured, percent;
        Scaler::Rect control;  // {10, 20, 100, 33}
        int ownFontHeight;     // -21
        int clientWidth;       // 500
        int windowFont;        // -11 at the resolution, then shrunk
    };
    const Case cases[] = {
        // 0.88: left 8.8 -> 9, top 17.6 -> 18, right 96.8 -> 97, bottom
        // 46.64 -> 47; -18.48 -> -18; 440; -9.68 -> -10.
        {96, 13, 88, {9, 18, 88, 29}, -18, 440, -10},
        // 120 dpi gives {12, 25, 123, 40}, -27, 615 and -14 (see above), then
        // halves: right 67.5 -> 68, bottom 32.5 -> 33; -13.5 -> -14; 307.5 -> 308.
        {120, 16, 50, {6, 13, 62, 20}, -14, 308, -7},
        {96, 13, 100, {10, 20, 100, 33}, -21, 500, -11},
    };
    for (const Case& c : cases) {
        Scaler scaler(c.screenDpi, 96, 13, c.percent);
        const int windowFont = scaler.windowFontHeight(-11);
        scaler.setMeasuredTextHeight(c.measured);
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(scaler.control({10, 20, 100, 33}), c.control);
        EXPECT_EQ(scaler.controlFontHeight(-21), c.ownFontHeight);
        EXPECT_EQ(scaler.clientExtent(500), c.clientWidth);
        EXPECT_EQ(scaler.layout(windowFont), c.windowFont);
    }
}

TEST(ScalerTest, AShrunkLayoutKeepsAOnePixelControl) {
    // 4 * 0.88 = 3.52 and 5 * 0.88 = 4.4 round to the same edge.
    const Scaler scaler(96, 96, 13, 88);
    EXPECT_EQ(scaler.control({4, 4, 1, 1}), (Scaler::Rect{4, 4, 1, 1}));
    EXPECT_EQ(scaler.control({4, 4, 0, 0}), (Scaler::Rect{4, 4, 0, 0}));
}

TEST(ScalerTest, NegativePositionsScaleLikePositiveOnes) {
    Scaler scaler(120, 96, 13);
    scaler.setMeasuredTextHeight(16);
    // -10 * 16 / 13 = -12.3 -> -12; right 90 * 16 / 13 = 110.8 -> 111.
    EXPECT_EQ(scaler.control({-10, -20, 100, 33}), (Scaler::Rect{-12, -25, 123, 41}));
}

TEST(ScalerTest, MeasuringTheDesignHeightAtAnotherResolutionScalesNothing) {
    Scaler scaler(120, 96, 13);
    scaler.setMeasuredTextHeight(13);
    EXPECT_FALSE(scaler.scalesControls());
    EXPECT_EQ(scaler.control({10, 20, 100, 33}), (Scaler::Rect{10, 20, 100, 33}));
    EXPECT_EQ(scaler.controlFontHeight(-21), -21);
    EXPECT_EQ(scaler.clientExtent(500), 500);
}

TEST(ScalerTest, WithoutADesignTextHeightNothingIsScaled) {
    Scaler scaler(144, 96, 0);
    EXPECT_EQ(scaler.windowFontHeight(-11), -11);
    scaler.setMeasuredTextHeight(19);
    EXPECT_FALSE(scaler.scalesControls());
    EXPECT_EQ(scaler.control({10, 20, 100, 33}), (Scaler::Rect{10, 20, 100, 33}));
}

TEST(ScalerTest, AMissingDesignResolutionCountsAsTheScreens) {
    Scaler scaler(144, 0, 13);
    EXPECT_EQ(scaler.windowFontHeight(-11), -11);
}

}  // namespace
}  // namespace rebus::screens
