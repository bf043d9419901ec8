#include "flow/MonitorPlacement.h"

#include <gtest/gtest.h>

#include <array>

namespace rebus {
namespace {

// Two 1920x1200 monitors side by side, and a smaller one below the first.
constexpr std::array<ScreenRect, 3> kMonitors{{
    {0, 0, 1920, 1200},
    {1920, 0, 1920, 1200},
    {0, 1200, 1280, 1024},
}};

TEST(NearestMonitor, TheMonitorAWindowOverlapsMostOrLiesNearest) {
    struct Case {
        ScreenRect window;
        int monitor;
    };
    const Case cases[] = {
        {{647, 181, 757, 786}, 0},
        {{1800, 100, 400, 300}, 1},    // more of it on the right monitor
        {{1700, 100, 400, 300}, 0},    // more of it on the left one
        {{100, 1300, 200, 200}, 2},
        {{-500, 100, 200, 200}, 0},    // off every monitor, nearest the first
        {{4000, 2000, 100, 100}, 1},   // beyond the bottom right
    };
    for (const Case& c : cases) EXPECT_EQ(nearestMonitor(c.window, kMonitors), c.monitor) << c.window.left;
    EXPECT_EQ(nearestMonitor({0, 0, 10, 10}, {}), -1);
}

TEST(PlaceOnMonitor, KeepsTheOffsetButStaysInsideTheTargetsRightAndBottomEdges) {
    struct Case {
        ScreenRect window;
        int own, target;
        Position expected;
    };
    const Case cases[] = {
        {{647, 181, 757, 786}, 0, 1, {2567, 181}},
        {{2567, 181, 757, 786}, 1, 0, {647, 181}},
        // The small monitor: 731 + 611 would pass its right edge at 1280.
        {{731, 139, 611, 838}, 0, 2, {669, 1339}},
        // Too tall for it: the top is held so the bottom stays on it.
        {{100, 300, 500, 900}, 0, 2, {100, 1324}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnMonitor(c.window, kMonitors[c.own], kMonitors[c.target]), c.expected) << c.window.left;
}

TEST(MoveInside, TheLeastMoveThatBringsAWindowIntoTheWorkArea) {
    // icewm's work area on a 1366 x 768 screen: its task bar takes the bottom 26 rows.
    constexpr ScreenRect kArea{0, 0, 1366, 742};
    struct Case {
        ScreenRect window;
        Position expected;
    };
    const Case cases[] = {
        {{100, 50, 600, 600}, {100, 50}},      // inside: stays
        {{647, 181, 713, 742}, {647, 0}},      // as tall as the area: only up
        {{754, 217, 569, 616}, {754, 126}},    // only the bottom passes the edge
        {{967, 206, 700, 407}, {666, 206}},    // only the right edge
        {{1300, 600, 300, 300}, {1066, 442}},  // both
        {{-40, -10, 300, 300}, {0, 0}},        // left of and above the area
        {{200, 100, 1400, 800}, {0, 0}},       // larger than the area: its corner stays inside
    };
    for (const Case& c : cases) EXPECT_EQ(moveInside(c.window, kArea), c.expected) << c.window.left;
    EXPECT_EQ(moveInside({100, 50, 200, 200}, {1920, 30, 1920, 1170}), (Position{1920, 50}));
}

}  // namespace
}  // namespace rebus
