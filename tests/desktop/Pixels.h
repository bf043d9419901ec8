#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

namespace rebus::desktop {

// Pixel questions about a screenshot of one client area (client coordinates).
// `skip` lists rectangles whose pixels are left out: controls that lie over
// the thing asked about.

inline QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }
// Text and lines drawn in black, antialiased.
inline bool dark(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }
// A rectangle of the layout on a screen scaled by f.
inline QRect scaledRect(const QRect& r, double f) {
    return QRect(QPoint(qRound(r.left() * f), qRound(r.top() * f)), QSize(qRound(r.width() * f), qRound(r.height() * f)));
}

// Share of the pixels of `area` (inside the image, outside `skip`) for which
// `test` holds; 0 when no pixel is left to look at.
double share(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test,
             const std::vector<QRect>& skip = {});
long count(const QImage& image, const QRect& area, QRgb colour, const std::vector<QRect>& skip = {});
bool uniformly(const QImage& image, const QRect& area, QRgb colour);

// Empty when `box` is a box of `colour` with exactly these edges: each edge
// row and column inside it mostly of that colour, each row and column just
// outside it mostly not. Otherwise says which edge is off.
std::string boxEdgeFault(const QImage& image, const QRect& box, QRgb colour, const std::vector<QRect>& skip = {});

// Pixels of `area` that differ between the screen and a picture drawn one to
// one with its top-left corner at `origin`.
struct PictureMismatch {
    long compared = 0;
    long differing = 0;
    QPoint first;  // client coordinates of the first differing pixel
    QRgb seen = 0, expected = 0;
    std::string describe() const;
};
PictureMismatch comparePicture(const QImage& client, const QImage& picture, QPoint origin, const QRect& area,
                               const std::vector<QRect>& skip = {});

}  // namespace rebus::desktop
