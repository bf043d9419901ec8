// The floor under a window's show on this display: a bare Qt program whose
// one window is the size of Form2 (758 x 784) and paints nothing but one
// fill, timed as the show probe times Form2 (show, until its paint has been
// handled; hide; show again, as the program shows a window). What it costs is the toolkit's and the X
// server's share of any show: the backing store filled and flushed, the map
// and the expose. Run it with QT_SCALE_FACTOR as the probe is run.
// Prints one JSON object.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#include "bench/PeakRss.h"

namespace {

using Clock = std::chrono::steady_clock;

class Plain : public QWidget {
public:
    Plain() { setAttribute(Qt::WA_OpaquePaintEvent); }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), QColor(212, 208, 200));
        painted = true;
    }
};

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Wall and processor time from show until the window's paint was handled.
std::pair<double, double> showAndWait(Plain& window)
{
    window.painted = false;
    const double cpu = cpuMs();
    const auto start = Clock::now();
    window.showNormal();  // as the program shows a window
    window.raise();
    window.activateWindow();
    const auto until = start + std::chrono::seconds(5);
    while (!window.painted && Clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), cpuMs() - cpu};
}

}  // namespace

int main(int argc, char** argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    Plain window;
    window.setWindowTitle(QStringLiteral("BareShow"));
    window.resize(758, 784);
    window.move(647, 183);
    settle();
    const auto [first, firstCpu] = showAndWait(window);
    settle();
    window.hide();
    settle();
    // The toolkit maps a window again only once the X server has told it
    // the window went; that wait (100 ms and more on this display) is not a
    // cost of the show, and the program's windows are never shown again
    // that soon.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const auto [second, secondCpu] = showAndWait(window);
    settle();
    std::printf("{\"first_show_ms\": %.3f, \"first_show_cpu_ms\": %.3f, \"second_show_ms\": %.3f, "
                "\"second_show_cpu_ms\": %.3f, \"ratio\": %.3f, \"peak_rss_kib\": %ld}\n",
                first, firstCpu, second, secondCpu, window.devicePixelRatioF(), rebus::bench::peakRssKib());
    return 0;
}
