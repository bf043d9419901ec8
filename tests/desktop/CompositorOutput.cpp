/*
 * Runs a compositor inside a window of the test's X screen and judges it by screenshots.
 * startCompositor() has to succeed before startQuiz(), which connects to the socket it waited for.
 * After that a test takes a settled picture, acts through pointAndClick(), and compares a later
 * picture with the first. Both comparisons skip the panel rows at the top.
 */
#include "CompositorOutput.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <thread>
#include <vector>

#include "Poll.h"

#include <filesystem>

namespace rebus::desktop {

QRect CompositorOutput::changed(const QImage& before, const QImage& after) const {
    // Starts as a null rectangle and grows by union, so equal pictures give a width and height of
    // 0.
    QRect box;
    for (int y = panel_; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if ((before.pixel(x, y) & 0xffffff) != (after.pixel(x, y) & 0xffffff)) box |= QRect(x, y, 1, 1);
    return box;
}

QRect CompositorOutput::changedWindow(const QImage& before, const QImage& after, int least) const {
    const int width = std::min(before.width(), after.width()), height = std::min(before.height(), after.height());
    std::vector<int> columns(std::size_t(std::max(width, 0))), rows(std::size_t(std::max(height, 0)));
    // A compositor may draw its background anew with its dithering a shade
    // off; a window differs from it by far more.
    const auto differ = [](QRgb a, QRgb b) {
        // The three channel differences are added up: 10 in each makes 30 and is ignored, 11 in
        // each makes 33 and counts.
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 30;
    };
    for (int y = panel_; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (differ(before.pixel(x, y), after.pixel(x, y))) ++columns[x], ++rows[y];
    const auto first = [&](const std::vector<int>& counts) {
        return int(std::find_if(counts.begin(), counts.end(), [&](int n) { return n >= least; }) - counts.begin());
    };
    const auto last = [&](const std::vector<int>& counts) {
        // The distance from a reverse iterator to rend() is the index plus one. For counts 0, 50,
        // 60, 0 and a least of 40 it is 3, giving index 2; with no match it gives -1.
        return int(counts.rend() - std::find_if(counts.rbegin(), counts.rend(), [&](int n) { return n >= least; })) - 1;
    };
    // When nothing reaches the threshold, first() gives the size and last() gives -1, so the
    // rectangle is invalid and callers can test for that.
    return QRect(QPoint(first(columns), first(rows)), QPoint(last(columns), last(rows)));
}

QImage CompositorOutput::settled() const {
    desktop_.tool({"xdotool", "mousemove", std::to_string(output_.width() / 2),
                   std::to_string(output_.height() + kParking / 2)});
    QImage last = desktop_.screenshot();
    // Two equal pictures 200 ms apart count as settled. After 50 rounds, at least ten seconds, the
    // latest picture is returned even if the screen is still changing.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QImage now = desktop_.screenshot();
        if (now == last) return now;
        last = now;
    }
    return last;
}

QImage CompositorOutput::changedFrom(const QImage& before, QSize size) const {
    QImage now;
    // The result of the wait is dropped: on a timeout the caller gets the last picture taken,
    // whether or not it differs enough.
    waitUntil([&] {
        now = settled();
        const QRect box = changed(before, now);
        return box.width() >= size.width() && box.height() >= size.height();
    });
    return now;
}

QImage CompositorOutput::keep(const QImage& picture, const char* stage) const {
    picture.save(QString::fromStdString(std::string(DESKTOP_ARTIFACT_DIR) + "/" + name_ + "-" + stage + ".png"));
    return picture;
}

void CompositorOutput::pointAndClick(int x, int y) const {
    desktop_.tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    desktop_.tool({"xdotool", "click", "1"});
}

// An empty string means success; any other is the reason for the failure.
std::string CompositorOutput::startCompositor(const Argv& argv, const Env& extra) {
    if (runtime().empty()) return "no runtime folder";
    Env env{"XDG_RUNTIME_DIR=" + runtime()};
    env.insert(env.end(), extra.begin(), extra.end());
    compositor_ = Child(argv, desktop_.environment(env),
                        Streams{.out = {}, .err = std::string(DESKTOP_ARTIFACT_DIR) + "/" + name_ + ".stderr"});
    if (!waitUntil([&] { return std::filesystem::exists(runtime() + "/rebus-test"); }))
        return argv.front() + " did not open its socket";
    // Its desktop before the quiz: its output window fills the screen.
    if (!waitUntil([&] { return qGray(settled().pixel(output_.width() / 2, output_.height() / 2)) > 0; }))
        return argv.front() + " shows nothing";
    return {};
}

Child CompositorOutput::startQuiz() const {
    // DISPLAY is removed so that the quiz cannot open its windows on the X screen directly, past
    // the compositor.
    return Child({REBUS_PROGRAM},
                 environmentWith({"WAYLAND_DISPLAY=rebus-test", "XDG_RUNTIME_DIR=" + runtime()},
                                 {"DISPLAY", "QT_QPA_PLATFORM"}),
                 Streams{.out = {}, .err = std::string(DESKTOP_ARTIFACT_DIR) + "/" + name_ + "-quiz.stderr"});
}

}  // namespace rebus::desktop
