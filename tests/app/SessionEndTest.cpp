// The end of the session reaches the program three ways; each ends the run
// by closing the main window, and only once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <functional>

#include "FakeFlowBinding.h"
#include "app/SessionEnd.h"

namespace rebus {
namespace {

// end sets off one way of ending; the flow may react only later, when events are processed.
struct EndCase {
    const char* name;
    std::function<void()> end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SessionEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEndTest, EndsTheRunByClosingTheMainWindow) {
    test::FakeFlowBinding binding;
    WindowFlow flow(binding);
    test::startUp(flow);
    flow.taskbarRestored();
    // Must exist before end() runs: with the default action still in place, a raised SIGTERM,
    // SIGHUP or SIGINT would kill the test process.
    const SessionEnd sessionEnd(flow);
    // Drops the calls made during start-up, so the final comparison sees those of the ending
    // alone.
    binding.calls.clear();

    GetParam().end();
    QElapsedTimer waited;
    waited.start();
    // Events are processed until the state changes, for at most 10 seconds, so a missed ending
    // fails instead of hanging.
    while (flow.runState() != RunState::Ending && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(flow.runState(), RunState::Ending);
    // The whole list is compared, so a second "stop" would fail as well.
    EXPECT_EQ(binding.calls, std::vector<std::string>{"stop"});  // no window hidden first
}

INSTANTIATE_TEST_SUITE_P(
    App, SessionEndTest,
    ::testing::Values(EndCase{"SessionManagersLastWord",
                              [] {
                                  QEvent quit(QEvent::Quit);
                                  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
                              }},
                      EndCase{"Shutdown", [] { std::raise(SIGTERM); }},
                      EndCase{"TerminalGone", [] { std::raise(SIGHUP); }},
                      EndCase{"CtrlC", [] { std::raise(SIGINT); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner scope destroys the SessionEnd before the handlers are looked up.
TEST(SessionEnd, SignalsKeepTheirDefaultOnceTheProgramNoLongerListens) {
    {
        test::FakeFlowBinding binding;
        WindowFlow flow(binding);
        const SessionEnd sessionEnd(flow);
    }
    struct sigaction now {};
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        // With a null new action, sigaction only reports the current one.
        sigaction(sig, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
    }
}

}  // namespace
}  // namespace rebus
