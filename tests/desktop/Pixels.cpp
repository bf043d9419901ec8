/*
 * Measures client screenshots pixel by pixel, so that tests can judge what was drawn. Each scan
 * first clips its area to the image, then walks it row by row; where a skip list is given, pixels
 * under its rectangles count neither for nor against. The box check builds on the share of
 * matching pixels along single rows and columns, and the uniformity check on an exact count.
 * Failures come back as text, empty when nothing is wrong, or as a mismatch record that can
 * describe itself.
 */
#include "Pixels.h"

#include <sstream>

namespace rebus::desktop {

namespace {

// A linear search for each pixel, which suits the handful of controls on a window. Overlapping
// rectangles do no harm, as the first hit decides.
bool skipped(const std::vector<QRect>& skip, int x, int y) {
    for (const QRect& r : skip)
        if (r.contains(x, y)) return true;
    return false;
}

std::string colourText(QRgb c) {
    std::ostringstream s;
    s << qRed(c) << "," << qGreen(c) << "," << qBlue(c);
    return s.str();
}

}  // namespace

double share(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test,
             const std::vector<QRect>& skip) {
    // QRect's bottom() and right() are the last row and column inside, hence <= in the loops. An
    // empty intersection has bottom() above top(), so nothing is visited.
    const QRect inside = area & image.rect();
    long looked = 0, held = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (skipped(skip, x, y)) continue;
            ++looked;
            if (test(image.pixel(x, y))) ++held;
        }
    return looked == 0 ? 0.0 : double(held) / double(looked);
}

// Only the low 24 bits are compared, so a difference in alpha never makes two equal colours
// differ.
long count(const QImage& image, const QRect& area, QRgb colour, const std::vector<QRect>& skip) {
    const QRect inside = area & image.rect();
    long n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!skipped(skip, x, y) && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
    return n;
}

bool uniformly(const QImage& image, const QRect& area, QRgb colour) {
    // The product is taken as long so that a large area does not overflow int. No skip list is
    // passed: a single pixel of another colour makes the answer false.
    return (area & image.rect()) == area && count(image, area, colour) == long(area.width()) * area.height();
}

std::string boxEdgeFault(const QImage& image, const QRect& box, QRgb colour, const std::vector<QRect>& skip) {
    const auto is = [colour](QRgb c) { return (c & 0xffffff) == (colour & 0xffffff); };
    struct Edge {
        const char* name;
        QRect inner, outer;
    };
    // Each edge pairs the last line inside the box with the first one beyond it. For a box at y 20
    // with height 5, bottom() is 24, so rows 24 and 25 are compared.
    const Edge edges[] = {
        {"top", QRect(box.left(), box.top(), box.width(), 1), QRect(box.left(), box.top() - 1, box.width(), 1)},
        {"bottom", QRect(box.left(), box.bottom(), box.width(), 1),
         QRect(box.left(), box.bottom() + 1, box.width(), 1)},
        {"left", QRect(box.left(), box.top(), 1, box.height()), QRect(box.left() - 1, box.top(), 1, box.height())},
        {"right", QRect(box.right(), box.top(), 1, box.height()),
         QRect(box.right() + 1, box.top(), 1, box.height())},
    };
    std::ostringstream fault;
    for (const Edge& e : edges) {
        // Letters may touch an edge, so 60 matching pixels of 100 pass and 59 do not. An inner
        // line wholly skipped or off the image has share 0 and is reported as a fault.
        const double in = share(image, e.inner, is, skip);
        if (in < 0.6) fault << e.name << " edge inside the box holds only " << int(in * 100) << "% box colour; ";
        // Outside the client area there is nothing to compare with.
        if ((e.outer & image.rect()).isEmpty()) continue;
        const double out = share(image, e.outer, is, skip);
        if (out > 0.2) fault << "just beyond the " << e.name << " edge " << int(out * 100) << "% is box colour; ";
    }
    const std::string text = fault.str();
    if (text.empty()) return {};
    std::ostringstream s;
    s << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " of " << colourText(colour)
      << ": " << text;
    return s.str();
}

std::string PictureMismatch::describe() const {
    std::ostringstream s;
    s << differing << " of " << compared << " pixels differ";
    if (differing > 0)
        s << "; first at client " << first.x() << "," << first.y() << ": screen " << colourText(seen) << ", picture "
          << colourText(expected);
    return s.str();
}

PictureMismatch comparePicture(const QImage& client, const QImage& picture, QPoint origin, const QRect& area,
                               const std::vector<QRect>& skip) {
    PictureMismatch m;
    // The picture's rectangle is moved into client coordinates before clipping, which keeps both
    // pixel reads below in range. Without any overlap the result is 0 of 0 compared.
    const QRect inside = area & client.rect() & picture.rect().translated(origin);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (skipped(skip, x, y)) continue;
            ++m.compared;
            const QRgb seen = client.pixel(x, y) & 0xffffff;
            // With origin 152,136 the client pixel 160,140 is checked against picture pixel 8,4.
            const QRgb expected = picture.pixel(x - origin.x(), y - origin.y()) & 0xffffff;
            // The increment runs only for differing pixels, and its old value is 0 just once, so
            // the first mismatch in row order is the one recorded.
            if (seen != expected && m.differing++ == 0) {
                m.first = {x, y};
                m.seen = seen;
                m.expected = expected;
            }
        }
    return m;
}

}  // namespace rebus::desktop
