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

Scaler::Scaler(int screenDpi, int designDpi, int designTextHeight)
    : r_(screenDpi), d_(designDpi ? designDpi : screenDpi), h0_(designTextHeight), h1_(designTextHeight) {}

int Scaler::windowFontHeight(int height) const {
    if (h0_ == 0 || r_ == d_) return height;
    return mulDiv(height, r_, d_);
}

Scaler::Rect Scaler::control(Rect r) const {
    if (!scalesControls()) return r;
    const int left = mulDiv(r.left, h1_, h0_);
    const int top = mulDiv(r.top, h1_, h0_);
    return {left, top, mulDiv(r.left + r.width, h1_, h0_) - left, mulDiv(r.top + r.height, h1_, h0_) - top};
}

int Scaler::controlFontHeight(int height) const {
    if (!scalesControls()) return height;
    const int points = -mulDiv(height, 72, r_);
    return -mulDiv(mulDiv(points, h1_, h0_), r_, 72);
}

int Scaler::clientExtent(int value) const {
    return scalesControls() ? mulDiv(value, h1_, h0_) : value;
}

}  // namespace rebus::screens
