#include "screens/Scaler.h"

#include <cstdint>
#include <climits>

namespace rebus::screens {

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // Any product of two ints fits in 63 bits, and twice its magnitude plus
    // the divisor's in 64 unsigned ones; only the quotient can leave the
    // range of an int, and then it stops at the range's end.
    const std::int64_t n = static_cast<std::int64_t>(a) * b;
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::uint64_t divisor = c < 0 ? 0 - static_cast<std::uint64_t>(std::int64_t{c}) : static_cast<std::uint64_t>(c);
    const std::uint64_t q = (magnitude * 2 + divisor) / (divisor * 2);
    if ((n < 0) != (c < 0) && n != 0)
        return q > std::uint64_t{1} << 31 ? INT_MIN : static_cast<int>(-static_cast<std::int64_t>(q));
    return q > std::uint64_t{INT_MAX} ? INT_MAX : static_cast<int>(q);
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
