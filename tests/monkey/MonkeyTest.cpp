// Random input against every window, with the quiz's invariants checked
// after each event. A failure prints the seed and the event number; run
// again with REBUS_MONKEY_SEED=<seed> to replay the same events.
//   REBUS_MONKEY_SEED    master seed (default 20240607)
//   REBUS_MONKEY_EVENTS  events in all (default 20000)
#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>

#include "tests/monkey/Monkey.h"
#include "tests/monkey/QuizModel.h"
#include "tests/monkey/Session.h"

namespace rebus::monkey {
namespace {

std::uint64_t setting(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// The last events, for the report of a failure.
struct Trail {
    std::deque<std::string> events;
    void add(std::string e)
    {
        events.push_back(std::move(e));
        if (events.size() > 12) events.pop_front();
    }
    std::string text() const
    {
        std::string s;
        for (const std::string& e : events) s += "\n    " + e;
        return s;
    }
};

TEST(Monkey, RandomInputKeepsTheQuizConsistent)
{
    const std::uint64_t seed = setting("REBUS_MONKEY_SEED", 20240607);
    const std::uint64_t total = setting("REBUS_MONKEY_EVENTS", 20000);
    Monkey monkey(seed);
    Trail trail;
    std::uint64_t event = 0, sessions = 0, skipped = 0;
    const auto replay = [&] {
        return "seed " + std::to_string(seed) + ", event " + std::to_string(event) + " of session " +
               std::to_string(sessions) + " (replay: REBUS_MONKEY_SEED=" + std::to_string(seed) +
               " REBUS_MONKEY_EVENTS=" + std::to_string(total) + ")";
    };
    const auto started = std::chrono::steady_clock::now();

    while (event < total) {
        // A run goes on until no window is left to play with or it ends by
        // "Выход"; then the quiz starts again, as a new process would.
        ++sessions;
        // The first run shows the carried pictures; later runs small stand-ins.
        Session session([&] { std::fprintf(stderr, "monkey: %s%s\n", replay().c_str(), trail.text().c_str()); },
                        sessions > 1);
        QuizModel model(session.windows(), session.flow());
        if (std::string broken = model.check(); !broken.empty())
            FAIL() << "after start-up: " << broken << "; " << replay();
        while (event < total && Monkey::playable(session)) {
            ++event;
            std::string what = monkey.step(session);
            if (what.starts_with("skipped")) ++skipped;
            trail.add(std::to_string(event) + ": " + what);
            session.settle();
            if (std::string broken = model.check(); !broken.empty())
                FAIL() << broken << "\n  " << replay() << "\n  last events:" << trail.text();
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: seed %llu, %llu events in %llu runs of the quiz (%llu skipped as ending the process), %.1f s\n",
                (unsigned long long)seed, (unsigned long long)event, (unsigned long long)sessions,
                (unsigned long long)skipped, seconds);
}

}  // namespace
}  // namespace rebus::monkey

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
