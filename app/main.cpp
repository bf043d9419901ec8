// Rebus: five picture rebuses about health, one window each.
#include <QApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QScreen>
#include <cstdio>
#include <optional>

#include "app/ClickBurstGuard.h"
#include "app/DisplayChoice.h"
#include "app/PlatformStart.h"
#include "app/QtFlowBinding.h"
#include "app/QuizApplication.h"
#include "app/ScreenFit.h"
#include "app/SessionEnd.h"
#include "app/TaskbarEntry.h"
#include "app/X11Focus.h"
#include "app/X11Window.h"
#include "flow/ProcessFlow.h"
#include "flow/WindowFlow.h"
#include "assets/PictureAsset.h"
#include "screens/Look.h"
#include "screens/ToolkitTexts.h"
#include "screens/forms/Windows.h"

namespace {

constexpr int kAgainAtFittingScale = -1;

// One run of the quiz on an application of its own. Where the windows would
// not fit the screen, nothing is shown: the run is made again at the scale
// that fits (settled), which the toolkit takes only when an application is
// made, and the layout only when the windows are built.
int run(char** argv, std::optional<rebus::ScreenFit>& settled) {
    // A scaled desktop (Xft.dpi, QT_SCALE_FACTOR, a Wayland output's scale)
    // enlarges every window as a whole through the toolkit's device pixel
    // ratio: layouts stay in 96-dpi pixels, text is drawn at the enlarged size.
    static int qtArgc = 1;  // the program has no command line
    const std::unique_ptr<rebus::QuizApplication> started = rebus::startApplication(qtArgc, argv);
    rebus::QuizApplication& app = *started;
    app.setQuitOnLastWindowClosed(false);
    // Every window carries the program's icon: the entry and the title bars.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/rebus/icon.png")));
    rebus::screens::applyLook(app);
    rebus::screens::installToolkitTexts();
    rebus::assets::setDisplayDepth(app.primaryScreen()->depth());

    rebus::QtFlowBinding binding;
    rebus::WindowFlow flow(binding);
    binding.attach(flow);
    rebus::setProcessFlow(&flow);

    const rebus::screens::BuildOptions options{
        .screenDpi = int(app.primaryScreen()->logicalDotsPerInchY()),
        .layoutPercent = settled ? settled->layoutPercent : 100,
    };
    std::unique_ptr<rebus::screens::Windows> windows;
    try {
        windows = std::make_unique<rebus::screens::Windows>(
            options, [&](rebus::WindowId id, rebus::screens::Form& form, rebus::screens::WindowState state) {
                binding.adopt(id, &form);
                flow.windowCreated(id, state == rebus::screens::WindowState::wsMinimized
                                           ? rebus::MainWindowState::Minimized
                                           : rebus::MainWindowState::Normal);
            });
    } catch (const rebus::screens::BuildError& e) {
        std::fprintf(stderr, "rebus: cannot build the windows: %s\n", e.what());
        return 1;
    }
    if (!settled) {
        settled = rebus::fitToScreen(*windows);
        if (settled->changesAnything()) {
            rebus::setProcessFlow(nullptr);
            if (settled->toolkitFactor) rebus::useScaleFactor(*settled->toolkitFactor);
            return kAgainAtFittingScale;
        }
    }

    rebus::TaskbarEntry entry(flow, binding, rebus::taskbarTitle(QCoreApplication::applicationFilePath()),
                              QApplication::windowIcon());
    binding.onWindowMinimized([&entry] { entry.minimizeProgram(); });
    entry.onNoMinimisedWindows([&binding] { binding.keepWindowSizes(); });
    binding.setTaskbarEntry(&entry);
    // The binding outlives the entry: it lets go of it before the entry goes.
    const auto unhook = qScopeGuard([&binding] {
        binding.onWindowMinimized({});
        binding.setTaskbarEntry(nullptr);
    });
    const rebus::SessionEnd sessionEnd(flow);
    const rebus::ClickBurstGuard clickBurstGuard(
        binding.firstPaint(), [&binding](const QWindow* w) { return binding.retiring(w); },
        [](quint32 keycode) { return rebus::x11::keyDown(keycode); });
    flow.startupComplete();
    entry.present();
    return app.exec();
}

}  // namespace

int main(int, char** argv) {
    if (const std::optional<std::string> fault = rebus::chooseDisplay()) {
        std::fprintf(stderr, "rebus: %s\n", fault->c_str());
        return 1;
    }
    std::optional<rebus::ScreenFit> settled;
    const int code = run(argv, settled);
    return code == kAgainAtFittingScale ? run(argv, settled) : code;
}
