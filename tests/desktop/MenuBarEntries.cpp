#include "MenuBarEntries.h"

#include <QColor>
#include <cstdlib>

namespace rebus::desktop {

namespace {

constexpr int kInkContrast = 80;  // grey levels between text and the bar
constexpr int kGapBetweenEntries = 8;

}  // namespace

std::vector<int> menuBarEntryCentres(const QImage& screen, const QRect& bar) {
    std::vector<int> centres;
    // Rows clear of any line along the bar's edges.
    const QRect area = bar.adjusted(0, 2, 0, -2).intersected(screen.rect());
    if (area.isEmpty()) return centres;
    // The bar's own colour: its far right end carries no caption.
    const int background = qGray(screen.pixel(area.right() - 1, area.center().y()));
    int runStart = -1, runEnd = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y)
            ink = std::abs(qGray(screen.pixel(x, y)) - background) >= kInkContrast;
        if (!ink) continue;
        if (runStart >= 0 && x - runEnd > kGapBetweenEntries) {
            centres.push_back((runStart + runEnd) / 2);
            runStart = -1;
        }
        if (runStart < 0) runStart = x;
        runEnd = x;
    }
    if (runStart >= 0) centres.push_back((runStart + runEnd) / 2);
    return centres;
}

}  // namespace rebus::desktop
