#pragma once

#include <span>

namespace rebus {

struct ScreenRect {
    int left, top, width, height;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const ScreenRect&) const = default;
};

// The monitor a window belongs to: the one its rectangle overlaps most, or,
// when it overlaps none, the one nearest to it. -1 without monitors.
int nearestMonitor(const ScreenRect& window, std::span<const ScreenRect> monitors);

// Where a window that is being shown goes when the program's active window is
// on another monitor: the same offset from that monitor's corner as from its
// own, but no further right or down than keeps it on that monitor.
struct Position {
    int left, top;
    bool operator==(const Position&) const = default;
};
Position placeOnMonitor(const ScreenRect& window, const ScreenRect& own, const ScreenRect& target);

// The least move that brings a window inside an area (a monitor's work area).
// A window larger than the area keeps its top-left corner inside, where its
// title bar and menu are.
Position moveInside(const ScreenRect& window, const ScreenRect& area);

// The scale at which windows of the given extent (layout pixels) fit an area
// of the given size (device pixels): the desktop's own scale where they fit at
// it, else the largest smaller one, in whole hundredths so that rounded
// window sizes stay inside too; never below kSmallestScale (text would be too
// small to read: the windows are moved inside the work area instead) unless
// the desktop's own is.
struct Extent {
    int width, height;
};
inline constexpr double kSmallestScale = 0.5;
double fittingScale(double desktopScale, Extent windows, Extent area);

// How a scale is brought about: from 1 up (or from a desktop's own scale
// below 1) by the toolkit's device pixel ratio; below that by the program's
// own layout, shrunk by layoutPercent at the toolkit's ratio (Qt 6.4 tears its
// widgets apart at device pixel ratios below 1).
struct QuizScale {
    double toolkit;
    int layoutPercent;
    bool operator==(const QuizScale&) const = default;
};
QuizScale splitScale(double desktopScale, double scale);

}  // namespace rebus
