#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/monkey/Session.h"

class QWidget;

namespace rebus::monkey {

// Delivers random user input to the visible windows of a session: clicks
// and double clicks (mostly on controls, sometimes anywhere), keys, typed,
// composed and pasted texts, close requests and the menu items of Form1.
// It never presses a button whose handler ends the process.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : rng_(seed) {}

    // One event; returns what it was, "skipped: ..." when the chosen event
    // would have ended the process.
    std::string step(Session& session);

    // Whether the session can still be played: the run has not begun to end
    // and a window with something to do is visible.
    static bool playable(Session& session);

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }

    std::string click(Session& session, WindowId id);
    std::string key(Session& session, WindowId id);
    std::string text(Session& session, WindowId id);
    std::string closeRequest(Session& session, WindowId id);
    std::string menu(Session& session);

    std::mt19937_64 rng_;
};

// Buttons whose handler calls TerminateNow, found from the transition table.
bool endsProcess(Session& session, const QWidget* widget);

}  // namespace rebus::monkey
