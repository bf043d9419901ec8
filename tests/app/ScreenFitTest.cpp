// The scale of the run: the desktop's where the windows fit, else the largest
// that fits, brought about by the toolkit from 1 up and by the layout below.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ScreenFit.h"

namespace rebus {
namespace {

TEST(FittingScale, TheDesktopScaleWhereTheWindowsFitElseTheLargestThatFits) {
    constexpr Extent kQuiz{758, 838};
    struct Case {
        double desktop;
        Extent area;
        double expected;
    };
    const Case cases[] = {
        {1.0, {1920, 1174}, 1.0},   // a large screen: as designed
        {1.0, {758, 838}, 1.0},     // exactly as large
        {1.5, {1920, 1054}, 1.25},  // 1920 x 1080 at 150 %: 1054 / 838 = 1.257...
        {1.25, {1920, 1054}, 1.25}, // at 125 % it fits
        {2.0, {3840, 2374}, 2.0},
        {2.0, {1920, 1174}, 1.4},   // 1174 / 838 = 1.40...
        {2.0, {1000, 2000}, 1.31},  // too narrow: 1000 / 758
        // Below 1: 1366 x 768 and 1024 x 768 under a 26-pixel task bar,
        // 742 / 838 = 0.885...; the same screen at 125 %.
        {1.0, {1366, 742}, 0.88},
        {1.0, {1024, 742}, 0.88},
        {1.25, {1366, 742}, 0.88},
        {1.0, {700, 2000}, 0.92},   // too narrow: 700 / 758
        {1.0, {400, 300}, kSmallestScale},  // too small to read: no further
        {0.8, {500, 500}, 0.59},    // a desktop scaled down already: 500 / 838
        {0.4, {100, 100}, 0.4},     // one below the smallest stays at its own
        {1.0, {0, 0}, 1.0},         // an area not known: nothing changes
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fittingScale(c.desktop, kQuiz, c.area), c.expected) << c.desktop << " " << c.area.height;
    // Every window rounded to whole device pixels stays inside where it can.
    for (const Case& c : cases) {
        if (c.area.width == 0 || c.expected <= kSmallestScale) continue;
        const double s = fittingScale(c.desktop, kQuiz, c.area);
        EXPECT_LE(std::lround(kQuiz.width * s), c.area.width);
        EXPECT_LE(std::lround(kQuiz.height * s), c.area.height);
    }
}

TEST(SplitScale, TheToolkitFromOneUpTheLayoutBelow) {
    struct Case {
        double desktop, scale;
        QuizScale expected;
    };
    const Case cases[] = {
        {1.0, 1.0, {1.0, 100}},    // as designed
        {1.5, 1.25, {1.25, 100}},  // enlarged less than the desktop asks
        {2.0, 1.4, {1.4, 100}},
        {1.0, 0.88, {1.0, 88}},    // shrunk: the toolkit stays at 1
        {1.25, 0.88, {1.0, 88}},   // brought down to 1, the layout does the rest
        {1.0, 0.5, {1.0, 50}},
        {0.8, 0.8, {0.8, 100}},    // a desktop scaled down already keeps its own
        {0.8, 0.59, {0.8, 73}},    // 0.59 / 0.8 = 0.7375
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitScale(c.desktop, c.scale), c.expected) << c.desktop << " " << c.scale;
}

}  // namespace
}  // namespace rebus
