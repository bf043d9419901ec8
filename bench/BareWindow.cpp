// The comparison programs: bare Qt Widgets programs that show one minimised
// window and wait. Built twice: an empty window ("Bare"), and with
// REBUS_BARE_WORDS a window holding a label and a button with Cyrillic text
// ("BareWords"), which pays, as any program with words does, for the font
// database and a font engine. With --peak-rss it prints its peak resident
// size once the window is up, and ends.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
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
#ifdef REBUS_BARE_WORDS
    window.setWindowTitle(QStringLiteral("BareWords"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Отгадайте ребус")));
    layout->addWidget(new QPushButton(QStringLiteral("Далее")));
#else
    window.setWindowTitle(QStringLiteral("Bare"));
#endif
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
