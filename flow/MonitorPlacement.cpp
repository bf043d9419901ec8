/*
 * Chooses a monitor for a window and works out the window's top-left corner there, from the
 * rectangles alone and with no state kept. nearestMonitor ranks by shared area and turns to the
 * gap between rectangles only when no area is shared. The two placement functions treat each axis
 * separately and never change the window's size.
 */
#include "flow/MonitorPlacement.h"

#include <algorithm>
#include <cstdint>

namespace rebus {

namespace {

std::int64_t overlap(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    // Both sides must be positive: rectangles apart on both axes would otherwise multiply two
    // negatives into an area.
    return w > 0 && h > 0 ? w * h : 0;
}

std::int64_t distanceSquared(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t dx = std::max({0, b.left - a.right(), a.left - b.right()});
    const std::int64_t dy = std::max({0, b.top - a.bottom(), a.top - b.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

// Strict comparisons let the earlier monitor win a tie.
int nearestMonitor(const ScreenRect& window, std::span<const ScreenRect> monitors) {
    int best = -1;
    std::int64_t bestOverlap = 0;
    for (int i = 0; i < int(monitors.size()); ++i)
        if (const auto o = overlap(window, monitors[i]); o > bestOverlap) best = i, bestOverlap = o;
    if (best >= 0) return best;
    std::int64_t bestDistance = INT64_MAX;
    for (int i = 0; i < int(monitors.size()); ++i)
        if (const auto d = distanceSquared(window, monitors[i]); d < bestDistance) best = i, bestDistance = d;
    return best;
}

// With own.left 1920, window.left 2000 and target.left 0 the offset gives 80; a 1250 wide window
// on a 1280 wide target stops at 30.
Position placeOnMonitor(const ScreenRect& window, const ScreenRect& own, const ScreenRect& target) {
    return {
        std::min(target.left + window.left - own.left, target.right() - window.width),
        std::min(target.top + window.top - own.top, target.bottom() - window.height),
    };
}

// The max comes last so that the top-left corner wins: 1200 wide in an area from 0 to 1000 gives
// -200, then 0.
Position moveInside(const ScreenRect& window, const ScreenRect& area) {
    return {
        std::max(area.left, std::min(window.left, area.right() - window.width)),
        std::max(area.top, std::min(window.top, area.bottom() - window.height)),
    };
}

}  // namespace rebus
