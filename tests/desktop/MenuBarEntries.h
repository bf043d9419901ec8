#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace rebus::desktop {

// Horizontal centres, in screen pixels, of the captions on a menu bar seen in
// a screenshot, left to right. A caption is a run of columns holding text
// pixels; runs closer than a few pixels (the words of one caption) are one.
std::vector<int> menuBarEntryCentres(const QImage& screen, const QRect& bar);

}  // namespace rebus::desktop
