#pragma once

namespace rebus::screens {

// a * b / c rounded to the nearest integer, halves away from zero, for any
// ints: the product is never cut short, and a quotient beyond an int's range
// stops at INT_MIN or INT_MAX. A zero divisor gives -1.
int mulDiv(int a, int b, int c);

// Scales a description laid out at one resolution to the screen's, then
// shrinks the result as a whole by the layout's own factor where the screen
// is too small for the windows. At 96 dpi with the window font measuring 13
// for "0" and a factor of 100 %, nothing changes.
class Scaler {
public:
    // screenDpi: R; designDpi: D (0 when the description gives none);
    // designTextHeight: H0 (0 when none: no scaling); layoutPercent: the
    // factor every extent and font height is shrunk by at the end.
    Scaler(int screenDpi, int designDpi, int designTextHeight, int layoutPercent = 100);

    // Step 1: the window font's height at the screen's resolution, before
    // the layout's factor: the text height is measured in it.
    int windowFontHeight(int height) const;
    // Step 2: H1, the measured height of "0" in the window font as it now is.
    void setMeasuredTextHeight(int h1) { h1_ = h1; }

    bool scalesControls() const { return h0_ != 0 && h1_ != h0_; }
    struct Rect {
        int left, top, width, height;
        bool operator==(const Rect&) const = default;
    };
    // These include the layout's factor.
    Rect control(Rect r) const;
    int controlFontHeight(int height) const;
    int clientExtent(int value) const;

    // The layout's factor alone: a length or a font height, and what a
    // picture's pixels are drawn at.
    int layout(int value) const { return p_ == 100 ? value : mulDiv(value, p_, 100); }
    Rect layout(Rect r) const;
    double layoutScale() const { return p_ / 100.0; }

private:
    int r_, d_, h0_, h1_, p_;
};

}  // namespace rebus::screens
