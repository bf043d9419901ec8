// The comparison program: a bare Qt Widgets program that shows one minimised
// window and waits. With --peak-rss it prints its peak resident size once
// the window is up, and ends.
#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "bench/PeakRss.h"

int main(int argc, char** argv)
{
    const bool report = argc > 1 && std::strcmp(argv[1], "--peak-rss") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(320, 200);
    window.showMinimized();
    if (!report) return app.exec();
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::processEvents();
    if (const char* to = std::getenv("REBUS_PROBE_SMAPS"))
        std::ofstream(to) << std::ifstream("/proc/self/smaps").rdbuf();
    std::printf("{\"peak_rss_kib\": %ld}\n", rebus::bench::peakRssKib());
    return 0;
}
