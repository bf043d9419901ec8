#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

#include "Desktop.h"
#include "Spawn.h"
#include "TempFolder.h"

namespace rebus::desktop {

// A nested Wayland compositor's output, shown in a window at the top left of
// the test's own X screen: pictures of it, and real input through xdotool,
// which the compositor passes on as its seat's. The X screen reaches below
// the output by a strip of bare root window, where the pointer waits between
// clicks: a compositor follows the pointer only from the moment it enters its
// output window.
class CompositorOutput {
public:
    // `panel`: the rows across the top that the compositor's own panel takes
    // (its clock changes there).
    CompositorOutput(const Desktop& desktop, QSize output, int panel, std::string name)
        : desktop_(desktop), output_(output), panel_(panel), name_(std::move(name)) {}

    static constexpr int kParking = 64;

    // Where two pictures differ, below the panel.
    QRect changed(const QImage& before, const QImage& after) const;
    // The box of the rows and columns where they differ plainly over at least
    // `least` pixels: a window that came or went, without the compositor's
    // own pointer, which it draws where the pointer last was in its output.
    QRect changedWindow(const QImage& before, const QImage& after, int least = 40) const;
    // A picture of the screen once it has stopped changing, the pointer parked.
    QImage settled() const;
    // Waits until the screen differs from `before` over at least `size`; the
    // settled picture.
    QImage changedFrom(const QImage& before, QSize size = {1, 1}) const;
    // Each stage's picture, kept beside the test's output for a failure.
    QImage keep(const QImage& picture, const char* stage) const;
    // The compositor takes the pointer's place from its motion, then the press.
    void pointAndClick(int x, int y) const;

    // Starts the compositor on a socket named rebus-test in a runtime folder
    // of its own, and waits until it shows its desktop; what went wrong, or
    // nothing. `extra`: its environment besides the display's.
    std::string startCompositor(const Argv& argv, const Env& extra = {});
    const std::string& runtime() const { return runtime_.path(); }
    // The quiz as the compositor's client, its errors kept beside the
    // test's output.
    Child startQuiz() const;

private:
    const Desktop& desktop_;
    QSize output_;
    int panel_;
    std::string name_;
    TempFolder runtime_{"rebus-wayland"};
    Child compositor_;
};

}  // namespace rebus::desktop
