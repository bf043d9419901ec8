#pragma once

namespace rebus::screens {

// a * b / c rounded to the nearest integer, halves away from zero, without
// overflow for 32-bit operands.
int mulDiv(int a, int b, int c);

// Scales a description laid out at one resolution to the screen's. At 96 dpi
// with the window font measuring 13 for "0", nothing changes.
class Scaler {
public:
    // screenDpi: R; designDpi: D (0 when the description gives none);
    // designTextHeight: H0 (0 when none: no scaling).
    Scaler(int screenDpi, int designDpi, int designTextHeight);

    // Step 1: the window font's height at the screen's resolution.
    int windowFontHeight(int height) const;
    // Step 2: H1, the measured height of "0" in the window font as it now is.
    void setMeasuredTextHeight(int h1) { h1_ = h1; }

    bool scalesControls() const { return h0_ != 0 && h1_ != h0_; }
    struct Rect {
        int left, top, width, height;
        bool operator==(const Rect&) const = default;
    };
    Rect control(Rect r) const;
    int controlFontHeight(int height) const;
    int clientExtent(int value) const;

private:
    int r_, d_, h0_, h1_;
};

}  // namespace rebus::screens
