#pragma once

#include <optional>

namespace rebus::screens {
class Windows;
}

namespace rebus {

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
