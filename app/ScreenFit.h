#pragma once

#include <optional>

namespace rebus::screens {
class Windows;
}

namespace rebus {

// The one home of the quiz's scale: how large it is drawn for the run, and
// how that scale is split between the toolkit and the layout. Scaler
// (screens/Scaler.cpp) then gives each length at the layout's part.

// The scale at which windows of the given extent (layout pixels) fit an area
// of the given size (device pixels): the desktop's own scale where they fit at
// it, else the largest smaller one, in whole hundredths so that rounded
// window sizes stay inside too; never below kSmallestScale (text would be too
// small to read: the windows are moved inside the work area instead) unless
// the desktop's own is.
struct Extent {
    int width, height;
};
inline constexpr double kSmallestScale = 0.5;
double fittingScale(double desktopScale, Extent windows, Extent area);

// How a scale is brought about: from 1 up (or from a desktop's own scale
// below 1) by the toolkit's device pixel ratio; below that by the program's
// own layout, shrunk by layoutPercent at the toolkit's ratio (Qt 6.4 tears its
// widgets apart at device pixel ratios below 1).
struct QuizScale {
    double toolkit;
    int layoutPercent;
    bool operator==(const QuizScale&) const = default;
};
QuizScale splitScale(double desktopScale, double scale);

// How the quiz is scaled to fit the screen. It is shown at the desktop's own
// scale unless its largest window would not fit the primary monitor's work
// area at it; then at the largest scale at which every window fits: above a
// device pixel ratio of 1 through the toolkit scale factor (QT_SCALE_FACTOR),
// below it through the windows' own layout, shrunk as a whole.
struct ScreenFit {
    std::optional<double> toolkitFactor;  // QT_SCALE_FACTOR to ask for, if another
    int layoutPercent = 100;              // the layout's own factor at that ratio
    bool changesAnything() const { return toolkitFactor || layoutPercent != 100; }
};

// Measures the windows as built (at the layout's own size) against the
// primary monitor's work area. The toolkit reads its factor only when the
// application is made, so the windows are built again on a new one.
ScreenFit fitToScreen(const screens::Windows& windows);

// Asks the toolkit for that factor: takes effect for the next application.
void useScaleFactor(double factor);

}  // namespace rebus
