// Start-up, showing and memory measured inside one process that builds the
// nine windows exactly as the program does (same libraries, same binding):
//   - pictures decoded once all nine windows are built (must be 0);
//   - latency of the first show of Form2 (decode plus paint) and of a second
//     show after hiding it (paint only);
//   - peak resident size after every window has been shown once, with the
//     pixel and file bytes the program holds at that point, and the layout
//     pixels of the windows on the screen at once at most and of all the
//     windows shown once (their backing stores hold 4 bytes a device pixel;
//     a window left behind gives its store up at the next window's show).
// On a scaled screen (QT_SCALE_FACTOR) it reports the device pixel ratio.
// Prints one JSON object. Runs on whatever Qt platform the environment picks.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <valgrind/callgrind.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <fstream>

#include "flow/ProcessFlow.h"
#include "app/QtFlowBinding.h"
#include "flow/WindowFlow.h"
#include "assets/PictureAsset.h"
#include "bench/PeakRss.h"
#include "screens/ClientArea.h"
#include "screens/GlyphButton.h"
#include "screens/Look.h"
#include "screens/Picture.h"
#include "screens/forms/Windows.h"

namespace {

using namespace rebus;
using Clock = std::chrono::steady_clock;

// Waits until the window's client area has been painted (the paint event has
// been handled to its end), or the limit has passed.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(screens::Form& form) : form_(form) { form_.clientArea()->installEventFilter(this); }
    ~PaintWatch() override { form_.clientArea()->removeEventFilter(this); }

    bool wait(std::chrono::milliseconds limit)
    {
        const auto until = Clock::now() + limit;
        while (!painted_ && Clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return painted_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // processEvents returns only after this paint event has been handled.
        if (event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    screens::Form& form_;
    bool painted_ = false;
};

// The program's own processor time, all threads: in the kernel, and in all;
// and the page faults it took.
struct Cost {
    double systemMs = 0, cpuMs = 0;
    long faults = 0;
};

Cost costSoFar()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(u.ru_stime), ms(u.ru_stime) + ms(u.ru_utime), u.ru_minflt + u.ru_majflt};
}

double showAndWait(WindowFlow& flow, screens::Form& form, WindowId id, bool& painted, const char* label,
                   Cost* cost = nullptr)
{
    PaintWatch watch(form);
    const Cost before = costSoFar();
    const auto start = Clock::now();
    // Under callgrind each show is counted alone, every thread of it (the
    // raster engine spreads large blits over a pool), and dumped under its
    // label; otherwise these requests cost nothing.
    CALLGRIND_ZERO_STATS;
    flow.Show(id);
    painted = watch.wait(std::chrono::seconds(5));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (cost) {
        const Cost after = costSoFar();
        *cost = {after.systemMs - before.systemMs, after.cpuMs - before.cpuMs, after.faults - before.faults};
    }
    CALLGRIND_DUMP_STATS_AT(label);
    return ms;
}

void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct Held {
    long long pixels = 0;
    long long fileBytes = 0;
};

// A picture's file counts once it is carried into memory: a designed one
// always (its header is read as the window is built), a larger one only once
// a paint has chosen it.
void count(Held& held, const assets::PictureAsset* asset)
{
    if (!asset) return;
    held.fileBytes += (long long)asset->fileBytes().size();
    if (asset->decoded()) held.pixels += (long long)asset->width() * asset->height();
}

Held heldBy(const screens::Windows& windows)
{
    Held held;
    for (WindowId id : kCreationOrder) {
        screens::Form& form = windows[id];
        for (screens::DrawnControl* c : form.clientArea()->drawn())
            if (auto* p = dynamic_cast<screens::Picture*>(c)) {
                count(held, p->asset());
                count(held, p->largerAsset());
            }
        // GlyphButton has no meta-object of its own: findChildren would take
        // every button for one.
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            if (auto* b = dynamic_cast<screens::GlyphButton*>(button)) {
                count(held, b->glyph());
                count(held, b->largerGlyph());
            }
    }
    return held;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto mainEntered = Clock::now();
    auto since = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    app.setQuitOnLastWindowClosed(false);
    const double appMs = since(mainEntered);
    auto phase = Clock::now();
    screens::applyLook(app);
    const double lookMs = since(phase);
    phase = Clock::now();
    assets::setDisplayDepth(app.primaryScreen()->depth());

    QtFlowBinding binding;
    WindowFlow flow(binding);
    binding.attach(flow);
    setProcessFlow(&flow);
    const screens::BuildOptions options{.screenDpi = int(app.primaryScreen()->logicalDotsPerInchY())};
    screens::Windows windows(options, [&](WindowId id, screens::Form& form, screens::WindowState state) {
        binding.adopt(id, &form);
        flow.windowCreated(id, state == screens::WindowState::wsMinimized ? MainWindowState::Minimized
                                                                          : MainWindowState::Normal);
    });
    flow.startupComplete();
    const double buildMs = since(phase);
    const long startupDecodes = assets::PictureAsset::decodeCount();

    bool painted = false, allPainted = true;
    flow.taskbarRestored();  // Form1, as the first restore of the task-bar entry shows it
    settle();

    const long before = assets::PictureAsset::decodeCount();
    Cost firstCpu, secondCpu;
    const double first = showAndWait(flow, windows[WindowId::Form2], WindowId::Form2, painted, "first show of Form2", &firstCpu);
    allPainted &= painted;
    const long firstDecodes = assets::PictureAsset::decodeCount() - before;
    settle();
    flow.Hide(WindowId::Form2);
    settle();
    // The toolkit maps a window again only once the X server has told it the
    // window went (100 ms and more on a loaded machine): a wait of the hide
    // just before, not a cost of the show, and no window of the program is
    // shown again that soon.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double second = showAndWait(flow, windows[WindowId::Form2], WindowId::Form2, painted, "second show of Form2", &secondCpu);
    allPainted &= painted;
    const long secondDecodes = assets::PictureAsset::decodeCount() - before - firstDecodes;
    settle();

    // Every other window once, each hidden again as the flow leaves it.
    const auto area = [&](WindowId id) { return (long long)windows[id].width() * windows[id].height(); };
    long long third = 0;
    for (WindowId id : kCreationOrder) {
        if (id == WindowId::Form1 || id == WindowId::Form2) continue;
        third = std::max(third, area(id));
        showAndWait(flow, windows[id], id, painted, windows[id].name().c_str());
        allPainted &= painted;
        settle();
        flow.Hide(id);
        settle();
    }
    const Held held = heldBy(windows);
    // Every window has been shown once: what their backing stores would
    // hold, were each kept after its hide.
    long long shownOnce = 0;
    for (WindowId id : kCreationOrder) shownOnce += area(id);
    // For the memory profile (scripts/profile): the mappings once every window
    // was shown, when the peak has just been reached.
    if (const char* to = std::getenv("REBUS_PROBE_SMAPS"))
        std::ofstream(to) << std::ifstream("/proc/self/smaps").rdbuf();
    // Which windows are still up, and their client sizes: their backing stores.
    for (WindowId id : kCreationOrder)
        std::fprintf(stderr, "probe: %s %dx%d%s\n", windows[id].name().c_str(), windows[id].width(),
                     windows[id].height(), windows[id].isVisible() ? " visible" : "");
    std::printf("{\"application_ms\": %.2f, \"look_ms\": %.2f, \"build_ms\": %.2f, ", appMs, lookMs, buildMs);
    std::printf("\"platform\": \"%s\", \"startup_decodes\": %ld, \"first_show_ms\": %.3f, \"first_show_decodes\": %ld, "
                "\"second_show_ms\": %.3f, \"second_show_decodes\": %ld, \"all_painted\": %s, "
                "\"held_pixels\": %lld, \"file_bytes\": %lld, \"decodes_total\": %ld, \"peak_rss_kib\": %ld, "
                "\"ratio\": %.3f, \"on_screen_layout_px\": %lld, \"first_show_cpu_ms\": %.3f, "
                "\"first_show_system_ms\": %.3f, \"first_show_faults\": %ld, \"second_show_cpu_ms\": %.3f, "
                "\"second_show_system_ms\": %.3f, \"second_show_faults\": %ld, \"shown_once_layout_px\": %lld}\n",
                qPrintable(QGuiApplication::platformName()), startupDecodes, first, firstDecodes, second,
                secondDecodes, allPainted ? "true" : "false", held.pixels, held.fileBytes,
                assets::PictureAsset::decodeCount(), bench::peakRssKib(), windows[WindowId::Form2].devicePixelRatioF(),
                area(WindowId::Form1) + area(WindowId::Form2) + third, firstCpu.cpuMs, firstCpu.systemMs,
                firstCpu.faults, secondCpu.cpuMs, secondCpu.systemMs, secondCpu.faults, shownOnce);
    std::fflush(stdout);
    // The windows go with the process, as when the program ends.
    std::_Exit(0);
}
