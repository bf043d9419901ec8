#pragma once

#include <QRect>
#include <functional>

class QPainter;

namespace rebus::screens {

// Paints lines drawn for a 96-dpi screen as that screen shows them, enlarged
// as a whole: `paint` draws inside `box` at one device pixel a layout pixel,
// and on a scaled screen every pixel it drew becomes the block of device
// pixels it covers (2 x 2 at twice; 1 or 2 wide, edge to edge, at 1.5 and
// 1.25). The toolkit's own 3-D frames and focus dots are one device pixel
// wide whatever the scale; drawn through here they keep their 96-dpi look.
// At a ratio of 1 `paint` draws straight on the painter.
void paintAtLayoutPixels(QPainter& painter, const QRect& box, const std::function<void(QPainter&)>& paint);

}  // namespace rebus::screens
