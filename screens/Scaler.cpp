#include "screens/Scaler.h"

#include <cstdint>
#include <cstdlib>

namespace rebus::screens {

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;  // as the platform's MulDiv answers a division by zero
    const std::int64_t n = static_cast<std::int64_t>(a) * b;
    const std::int64_t q = (std::llabs(n) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<std::int64_t>(c)));
    const bool negative = (n < 0) != (c < 0);
    return static_cast<int>(negative ? -q : q);
}

Scaler::Scaler(int screenDpi, int designDpi, int designTextHeight, int layoutPercent)
    : r_(screenDpi),
      d_(designDpi ? designDpi : screenDpi),
      h0_(designTextHeight),
      h1_(designTextHeight),
      p_(layoutPercent > 0 ? layoutPercent : 100) {}

int Scaler::windowFontHeight(int height) const {
    if (h0_ == 0 || r_ == d_) return height;
    return mulDiv(height, r_, d_);
}

namespace {

// Edges, not sizes, are scaled, so that controls that met still meet.
Scaler::Rect byEdges(Scaler::Rect r, int b, int c) {
    const int left = mulDiv(r.left, b, c);
    const int top = mulDiv(r.top, b, c);
    return {left, top, mulDiv(r.left + r.width, b, c) - left, mulDiv(r.top + r.height, b, c) - top};
}

}  // namespace

Scaler::Rect Scaler::layout(Rect r) const {
    if (p_ == 100) return r;
    Rect shrunk = byEdges(r, p_, 100);
    // A control one pixel wide (a hotspot) stays there to be clicked.
    if (r.width > 0 && shrunk.width == 0) shrunk.width = 1;
    if (r.height > 0 && shrunk.height == 0) shrunk.height = 1;
    return shrunk;
}

Scaler::Rect Scaler::control(Rect r) const {
    return layout(scalesControls() ? byEdges(r, h1_, h0_) : r);
}

int Scaler::controlFontHeight(int height) const {
    if (!scalesControls()) return layout(height);
    const int points = -mulDiv(height, 72, r_);
    return layout(-mulDiv(mulDiv(points, h1_, h0_), r_, 72));
}

int Scaler::clientExtent(int value) const {
    return layout(scalesControls() ? mulDiv(value, h1_, h0_) : value);
}

}  // namespace rebus::screens
