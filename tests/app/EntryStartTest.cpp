// What the entry makes of the window manager's doings while the run waits to
// begin: each row a road some window manager takes, the entry's step at each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EntryStart.h"

namespace rebus {
namespace {

using Step = EntryStart::Step;

// One thing that happens to the entry, and the step expected of it.
struct Event {
    enum Kind { RestoreReported, StaleRestoreReported, IconicSeen, AskAgainDue, GiveWayDue } kind;
    bool iconic = false;  // as the server has it, for the waits
    bool shown = true;    // the entry mapped, for the second wait
    Step expected = Step::None;
};

struct Case {
    std::string name;
    std::vector<Event> events;
};

class EntryStartTest : public ::testing::TestWithParam<Case> {};

TEST_P(EntryStartTest, TakesEachStep) {
    EntryStart start;
    int i = 0;
    for (const Event& e : GetParam().events) {
        SCOPED_TRACE(testing::Message() << "event " << i++);
        switch (e.kind) {
        case Event::RestoreReported: EXPECT_EQ(start.restoreReported(false), e.expected); break;
        case Event::StaleRestoreReported: EXPECT_EQ(start.restoreReported(true), e.expected); break;
        case Event::IconicSeen: start.iconicSeen(); break;
        case Event::AskAgainDue: EXPECT_EQ(start.askAgainDue(e.iconic), e.expected); break;
        case Event::GiveWayDue: EXPECT_EQ(start.giveWayDue(e.shown, e.iconic), e.expected); break;
        }
    }
}

using E = Event;
INSTANTIATE_TEST_SUITE_P(
    Table, EntryStartTest,
    ::testing::Values(
        // icewm, xfwm4, openbox, KWin, fluxbox: minimised at once; the
        // first restore is the player's.
        Case{"MinimisedAtOnce", {{E::IconicSeen}, {E::RestoreReported, false, true, Step::Restored}}},
        // mutter maps it as a normal window, then minimises it as asked:
        // that first restore is none of the player's, nor is a report read
        // after the minimise.
        Case{"MappedNormalThenMinimised",
             {{E::RestoreReported, false, true, Step::AskAgainLater},
              {E::IconicSeen},
              {E::StaleRestoreReported, false, true, Step::None},
              {E::AskAgainDue, true, true, Step::None},
              {E::RestoreReported, false, true, Step::Restored}}},
        // The report of Normal, read once Iconic was written again.
        Case{"AStaleReportBeforeAnyMinimise",
             {{E::StaleRestoreReported, false, true, Step::None}, {E::IconicSeen},
              {E::RestoreReported, false, true, Step::Restored}}},
        // The minimise not yet marked when the wait is over, but iconic on
        // the server: nothing to ask.
        Case{"IconicByTheWaitsEnd",
             {{E::RestoreReported, false, true, Step::AskAgainLater}, {E::AskAgainDue, true, true, Step::None}}},
        // i3: never minimised, however often asked; the entry gives way.
        Case{"NeverMinimised",
             {{E::RestoreReported, false, true, Step::AskAgainLater},
              {E::AskAgainDue, false, true, Step::AskAgain},
              {E::GiveWayDue, false, true, Step::GiveWay}}},
        // A window manager that heeds only the second request.
        Case{"MinimisedWhenAskedAgain",
             {{E::RestoreReported, false, true, Step::AskAgainLater},
              {E::AskAgainDue, false, true, Step::AskAgain},
              {E::GiveWayDue, true, true, Step::None}}},
        Case{"MarkedMinimisedAfterTheSecondAsk",
             {{E::RestoreReported, false, true, Step::AskAgainLater},
              {E::AskAgainDue, false, true, Step::AskAgain},
              {E::IconicSeen},
              {E::GiveWayDue, false, true, Step::None}}},
        // Unmapped meanwhile (withdrawn): nothing covers the screen.
        Case{"NotShownAtTheSecondWait",
             {{E::RestoreReported, false, true, Step::AskAgainLater},
              {E::AskAgainDue, false, true, Step::AskAgain},
              {E::GiveWayDue, false, false, Step::None}}},
        // Asked again only once: a second report before the wait is over is
        // taken for the player's restore.
        Case{"ASecondReportIsThePlayers",
             {{E::RestoreReported, false, true, Step::AskAgainLater},
              {E::RestoreReported, false, true, Step::Restored}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
