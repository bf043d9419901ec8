#pragma once

#include <optional>

namespace rebus::screens {
class Windows;
}

namespace rebus {

// The quiz is shown at the desktop's own scale unless its largest window would
// not fit the primary monitor's work area at it; then at the largest scale at
// which every window fits. Gives the toolkit scale factor (QT_SCALE_FACTOR)
// that brings this about, or nothing where everything fits as it is. The
// toolkit reads the factor only when the application is made.
std::optional<double> scaleFactorToFit(const screens::Windows& windows);

// Asks the toolkit for that factor: takes effect for the next application.
void useScaleFactor(double factor);

}  // namespace rebus
