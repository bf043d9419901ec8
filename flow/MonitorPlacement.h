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

}  // namespace rebus
