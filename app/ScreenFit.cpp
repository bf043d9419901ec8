/*
 * Scales the quiz down until its windows fit the primary screen's work area. fitToScreen takes the
 * largest width and height among the windows, has fittingScale find the scale and splitScale
 * divide it, and returns a default ScreenFit when nothing has to shrink. Any toolkit factor it
 * returns must go through useScaleFactor before the next application is made.
 */
#include "app/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "screens/forms/Windows.h"

namespace rebus {

double fittingScale(double desktopScale, Extent windows, Extent area) {
    if (windows.width <= 0 || windows.height <= 0 || area.width <= 0 || area.height <= 0) return desktopScale;
    if (windows.width * desktopScale <= area.width && windows.height * desktopScale <= area.height)
        return desktopScale;
    const double fit = std::min(double(area.width) / windows.width, double(area.height) / windows.height);
    // Rounded down: windows of 1000 by 900 in an area of 1366 by 728 fit at 0.8088, which becomes
    // 0.80.
    return std::max(std::min(desktopScale, kSmallestScale), std::floor(fit * 100) / 100);
}

QuizScale splitScale(double desktopScale, double scale) {
    // The toolkit tears its widgets apart at device pixel ratios below 1.
    const double toolkit = std::max(scale, std::min(desktopScale, 1.0));
    if (scale >= toolkit) return {toolkit, 100};
    // The small addend keeps whole percentages whole: 0.57 * 100 falls just short of 57 in
    // floating point and would be floored to 56.
    return {toolkit, std::clamp(int(std::floor(scale / toolkit * 100 + 1e-9)), 1, 100)};
}

ScreenFit fitToScreen(const screens::Windows& windows) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return {};
    Extent largest{0, 0};
    for (WindowId id : kCreationOrder) {
        const QSize size = windows[id].size();  // a menu bar and a described outer size included
        largest = {std::max(largest.width, size.width()), std::max(largest.height, size.height())};
    }
    const double desktop = primary->devicePixelRatio();
    const QSize area = primary->availableGeometry().size();
    const Extent device{int(std::lround(area.width() * desktop)), int(std::lround(area.height() * desktop))};
    const double scale = fittingScale(desktop, largest, device);
    if (scale >= desktop) return {};
    const QuizScale split = splitScale(desktop, scale);
    ScreenFit fit{.toolkitFactor = std::nullopt, .layoutPercent = split.layoutPercent};
    if (split.toolkit != desktop) {
        const double asked =
            qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        // The desktop's ratio already includes the factor asked for, so the two are set against
        // each other: asked 2, ratio 2 and wanted 1.5 give 1.5.
        fit.toolkitFactor = (asked > 0 ? asked : 1.0) * split.toolkit / desktop;
    }
    return fit;
}

void useScaleFactor(double factor) { qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 8)); }

}  // namespace rebus
