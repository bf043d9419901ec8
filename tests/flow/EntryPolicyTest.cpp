// The task-bar entry's policy, event by event: each row a road that a window
// manager took in the desktop runs, with the actions expected at each step.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "flow/EntryPolicy.h"
#include "flow/Timings.h"

namespace rebus {

std::ostream& operator<<(std::ostream& out, const EntryAction& a) {
    return out << "{do " << int(a.what) << " window " << a.window << " time " << a.time << " due " << int(a.due)
               << " ms " << a.ms << "}";
}

namespace {

using Do = EntryAction::Do;
using Due = EntryAction::Due;
using Actions = std::vector<EntryAction>;

constexpr XWindow kEntry = 100, kForm1 = 201, kForm2 = 202, kEditor = 301, kTerminal = 302;
constexpr ServerTime kStart = 50'000;
constexpr int kClick = int(timing::kClickToActivationMs);
constexpr int kAwaited = int(timing::kEntryAwaitedMs);

EntryAction A(Do what, XWindow window = 0, ServerTime time = 0) { return {.what = what, .window = window, .time = time}; }
EntryAction Wait(Due due) {
    const int ms = due == Due::Settle ? timing::kSettleMs : timing::kAskAgainMs;
    return {.what = Do::Wait, .due = due, .ms = ms};
}

// One thing that happens, `at` ms after the start, and what the policy does.
struct Step {
    int at;
    EntryEvent event;
    Actions expected;
};

struct Case {
    std::string name;
    std::string windowManager;
    std::vector<Step> steps;
    ServerTime start = kStart;
};

class EntryPolicyTest : public ::testing::TestWithParam<Case> {};

TEST_P(EntryPolicyTest, TakesEachStep) {
    const Case& c = GetParam();
    ServerTime now = c.start;
    const std::set<XWindow> own{kForm1, kForm2};
    EntryPolicy policy(kEntry, traitsOf(c.windowManager), [&](XWindow w) { return own.contains(w); },
                       [&] { return now; });
    int i = 0;
    for (const Step& step : c.steps) {
        SCOPED_TRACE(testing::Message() << "step " << i++ << " at " << step.at);
        now = c.start + ServerTime(step.at);
        EXPECT_EQ(policy.handle(step.event), step.expected);
    }
}

// The entry presented and minimised at once, as every window manager with a
// task bar does, and restored by the player: the program in front from `at`.
std::vector<Step> inFront(std::vector<Step> then, int at = 1000) {
    std::vector<Step> steps{{0, entry::Presented{kEditor}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
                            {10, entry::IconicSeen{}, {A(Do::AskAttention)}},
                            {at - 1, entry::RestoreReported{}, {A(Do::StopAttention), A(Do::BeginRun)}}};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

entry::Activated activation(bool inFront = true) {
    return {.programInFront = inFront, .inputWatched = true, .lastOther = kEditor};
}

const Actions kNothing{};
const Actions kMinimise{A(Do::MinimiseProgram)};
const Actions kSettle{Wait(Due::Settle)};
const Actions kLeave{A(Do::Leave, kEditor)};

INSTANTIATE_TEST_SUITE_P(
    Start, EntryPolicyTest,
    ::testing::Values(
        // icewm, xfwm4, openbox, KWin, fluxbox: minimised at once; the first
        // restore is the player's.
        Case{"MinimisedAtOnce", "IceWM 3.3.1 (Linux/x86_64)",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {5, entry::IconicSeen{}, {A(Do::AskAttention)}},
              {9, entry::IconicSeen{}, kNothing},
              {4000, entry::RestoreReported{}, {A(Do::StopAttention), A(Do::BeginRun)}},
              {9000, entry::MinimiseReported{}, {A(Do::MinimiseRun)}}}},
        // mutter maps it as a normal window, then minimises it as asked: that
        // first restore is none of the player's, nor is a report read after
        // the minimise.
        Case{"MappedNormalThenMinimised", "Mutter",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {60, entry::IconicSeen{}, {A(Do::AskAttention)}},
              {61, entry::RestoreReported{.stale = true}, kNothing},
              {520, entry::AskAgainDue{.iconic = true}, kNothing},
              {3000, entry::RestoreReported{}, {A(Do::StopAttention), A(Do::BeginRun)}}}},
        Case{"AStaleReportBeforeAnyMinimise", "Mutter",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{.stale = true}, kNothing},
              {60, entry::IconicSeen{}, {A(Do::AskAttention)}},
              {3000, entry::RestoreReported{}, {A(Do::StopAttention), A(Do::BeginRun)}}}},
        // Not yet marked when the wait is over, but iconic on the server.
        Case{"IconicByTheWaitsEnd", "",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {520, entry::AskAgainDue{.iconic = true}, kNothing}}},
        // A window manager not in the table that keeps no window minimised
        // is found out by what it does: asked twice, it still shows the
        // entry, which gives way.
        Case{"NeverMinimised", "Unknown",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {520, entry::AskAgainDue{}, {A(Do::AskToMinimise), Wait(Due::GiveWay)}},
              {1020, entry::GiveWayDue{}, {A(Do::GiveWay), A(Do::BeginRun)}},
              // Given way, the entry stands for nothing: no focus passing.
              {2000, entry::ActiveChanged{kForm1, 2000}, kNothing}}},
        // i3 is known for it: the entry gives way before it is ever shown,
        // and nothing unseen covers the screen.
        Case{"KnownNotToKeepMinimised", "i3", {{0, entry::Presented{}, {A(Do::GiveWay), A(Do::BeginRun)}}}},
        Case{"MinimisedWhenAskedAgain", "",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {520, entry::AskAgainDue{}, {A(Do::AskToMinimise), Wait(Due::GiveWay)}},
              {1020, entry::GiveWayDue{.iconic = true}, kNothing}}},
        Case{"MarkedMinimisedAfterTheSecondAsk", "",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {520, entry::AskAgainDue{}, {A(Do::AskToMinimise), Wait(Due::GiveWay)}},
              {700, entry::IconicSeen{}, {A(Do::AskAttention)}},
              {1020, entry::GiveWayDue{}, kNothing}}},
        // Unmapped meanwhile (withdrawn): nothing covers the screen.
        Case{"NotShownAtTheSecondWait", "",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {520, entry::AskAgainDue{}, {A(Do::AskToMinimise), Wait(Due::GiveWay)}},
              {1020, entry::GiveWayDue{.shown = false}, kNothing}}},
        // Asked again only once: a second report before the wait is over is
        // the player's restore.
        Case{"ASecondReportIsThePlayers", "Mutter",
             {{0, entry::Presented{}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {Wait(Due::AskAgain)}},
              {300, entry::RestoreReported{}, {A(Do::StopAttention), A(Do::BeginRun)}}}},
        // Where no window manager takes the entry on, it is minimised as
        // shown, and the first restore is the player's.
        Case{"Unmanaged", "",
             {{0, entry::Presented{.managed = false}, {A(Do::ShowMinimised), A(Do::AskAttention)}},
              {20, entry::RestoreReported{}, {A(Do::StopAttention), A(Do::BeginRun)}}}}),
    [](const auto& info) { return info.param.name; });

// The entry's activation with the quiz in front is a click on its button only
// when it follows a pointer press or release closely, and a window switcher's
// choice (Alt+Tab) when it follows a key closely. Activated at 2000.
INSTANTIATE_TEST_SUITE_P(
    Activation, EntryPolicyTest,
    ::testing::Values(
        Case{"ClickJustBefore", "IceWM",
             inFront({{1988, entry::PointerInput{kStart + 1988}, {}}, {2000, activation(), kMinimise}})},
        Case{"ClickAtTheWindowsEnd", "IceWM",
             inFront({{1700, entry::PointerInput{kStart + 2000 - kClick}, {}}, {2000, activation(), kMinimise}})},
        Case{"PressPastTheWindow", "IceWM",
             inFront({{1699, entry::PointerInput{kStart + 1999 - kClick}, {}}, {2000, activation(), kSettle}})},
        Case{"NoPressYet", "IceWM", inFront({{2000, activation(), kSettle}})},
        Case{"PressLongAgo", "IceWM",
             inFront({{10, entry::PointerInput{kStart - 58'000}, {}}, {2000, activation(), kSettle}})},
        // A press stamped after the clock was read: no earlier press.
        Case{"PressAfterTheActivation", "IceWM",
             inFront({{2000, entry::PointerInput{kStart + 2005}, {}}, {2000, activation(), kSettle}})},
        // The window manager's own focus passing is no click, pressed or not.
        Case{"WindowManagersOwnAfterAPress", "IceWM",
             inFront({{1988, entry::PointerInput{kStart + 1988}, {}},
                      {2000, [] { auto a = activation(); a.programMoving = true; return a; }(), kSettle}})},
        // With the quiz not in front the activation goes on as always.
        Case{"NotInFrontAfterAPress", "IceWM",
             inFront({{1988, entry::PointerInput{kStart + 1988}, {}},
                      {2000, activation(false), {A(Do::PassOn)}}})},
        // Without word of presses, every activation in front is a click...
        Case{"PressesNotWatched", "IceWM",
             inFront({{2000, [] { auto a = activation(); a.inputWatched = false; return a; }(), kMinimise}})},
        // ...but not the window manager's own focus passing.
        Case{"PressesNotWatchedWindowManagersOwn", "IceWM",
             inFront({{2000, [] {
                           auto a = activation();
                           a.inputWatched = false;
                           a.programMoving = true;
                           return a;
                       }(),
                       kSettle}})},
        // The window manager minimised one of the windows and passed the
        // focus here: the program goes along, whatever else is so.
        Case{"WindowMinimised", "IceWM",
             inFront({{1988, entry::KeyInput{kStart + 1988}, {}},
                      {2000, [] {
                           auto a = activation();
                           a.windowMinimised = true;
                           a.programMoving = true;
                           return a;
                       }(),
                       kMinimise}})},
        Case{"WindowMinimisedNoPress", "IceWM",
             inFront({{2000, [] { auto a = activation(); a.windowMinimised = true; return a; }(), kMinimise}})},
        Case{"WindowMinimisedNotWatched", "IceWM",
             inFront({{2000, [] {
                           auto a = activation();
                           a.windowMinimised = true;
                           a.inputWatched = false;
                           return a;
                       }(),
                       kMinimise}})},
        // A key that closed one of the program's windows (Alt+F4, Escape) or
        // opened one makes no switcher's choice of the focus passed on then.
        Case{"KeyWhileTheProgramMoves", "Xfwm4",
             inFront({{1996, entry::KeyInput{kStart + 1996}, {}},
                      {2000, [] { auto a = activation(); a.programMoving = true; return a; }(), kSettle}})},
        // Alt+Tab's key release just before: the player leaves the quiz for
        // the program used before; if that is gone, the activation goes on.
        Case{"KeyJustBefore", "Xfwm4",
             inFront({{1996, entry::KeyInput{kStart + 1996}, {}},
                      {2000, activation(), kLeave},
                      {2000, entry::ActivationRefused{kEditor}, kSettle}})},
        Case{"KeyAtTheWindowsEnd", "Xfwm4",
             inFront({{1700, entry::KeyInput{kStart + 2000 - kClick}, {}}, {2000, activation(), kLeave}})},
        Case{"KeyPastTheWindow", "Xfwm4",
             inFront({{1699, entry::KeyInput{kStart + 1999 - kClick}, {}}, {2000, activation(), kSettle}})},
        Case{"KeyAfterTheActivation", "Xfwm4",
             inFront({{2000, entry::KeyInput{kStart + 2005}, {}}, {2000, activation(), kSettle}})},
        // A click with a key held (or let go) at the same time is a click.
        Case{"ClickAndKey", "Xfwm4",
             inFront({{1980, entry::PointerInput{kStart + 1980}, {}},
                      {1990, entry::KeyInput{kStart + 1990}, {}},
                      {2000, activation(), kMinimise}})},
        // From another program, Alt+Tab to the entry brings the quiz back...
        Case{"KeyNotInFront", "Xfwm4",
             inFront({{1996, entry::KeyInput{kStart + 1996}, {}}, {2000, activation(false), {A(Do::PassOn)}}})},
        // ...once: mutter activated the entry a second time for one Alt+Tab,
        // which is no second Alt+Tab away from the quiz.
        Case{"EchoOfOneAltTab", "Mutter",
             inFront({{1996, entry::KeyInput{kStart + 1996}, {}},
                      {2000, activation(false), {A(Do::PassOn)}},
                      {2000 + kClick, activation(), kSettle},
                      // Past the echo's window, a key chord leaves again.
                      {2000 + kClick + 1, entry::KeyInput{kStart + 2000 + kClick + 1}, {}},
                      {2000 + kClick + 1, activation(), kLeave}})},
        // The entry's own restore activates it too: nothing more to do, and
        // the restore counts as bringing the program forward.
        Case{"RestoreActivates", "Mutter",
             inFront({{2000, [] { auto a = activation(false); a.minimised = true; return a; }(), kNothing},
                      {2100, entry::KeyInput{kStart + 2100}, {}},
                      {2200, activation(), kSettle}})},
        // After the settling wait: passed on only while the entry still has
        // the focus and has not been minimised meanwhile.
        Case{"Settled", "Xfwm4",
             inFront({{2000, activation(), kSettle},
                      {2100, entry::SettleDue{}, {A(Do::PassOn)}},
                      {2200, activation(), kSettle},
                      {2300, entry::SettleDue{.minimised = true}, kNothing},
                      {2400, activation(), kSettle},
                      {2500, entry::SettleDue{.entryActive = false}, kNothing}})},
        // The server's clock wraps after 49 days: a press just before the
        // wrap is close to an activation just after it.
        Case{"ClickAcrossTheWrap", "IceWM",
             inFront({{1990, entry::PointerInput{0xFFFF'FFFFu - 5}, {}}, {2000, activation(), kMinimise}}),
             0xFFFF'FFFFu - 1995}),
    [](const auto& info) { return info.param.name; });

// Keeping the entry right behind the program's window in the focus order:
// one of the program's windows takes the focus straight from another
// program's. The program is in front from 1000, Form1 active; the editor
// takes over at 2000, and at 3000 a click on Form1 brings it back.
std::vector<Step> backFromTheEditor(std::vector<Step> then) {
    return inFront([&] {
        // The restore brings Form1 forward: the program's own move.
        std::vector<Step> steps{{1000, entry::ActiveChanged{kForm1, kStart + 1000, true}, {}},
                                {2000, entry::ActiveChanged{kEditor, kStart + 2000}, {}}};
        steps.insert(steps.end(), then.begin(), then.end());
        return steps;
    }());
}

INSTANTIATE_TEST_SUITE_P(
    FocusOrder, EntryPolicyTest,
    ::testing::Values(
        // xfwm4 and openbox order by the focus they see on the server.
        Case{"ThroughTheServer", "Xfwm4",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::FocusThrough, kForm1)}},
                                // The pass's own notices are withheld from the toolkit.
                                {3001, entry::FocusNotice{kForm1, false, true}, {A(Do::Withhold)}},
                                {3001, entry::FocusNotice{kEntry, true, true}, {A(Do::Withhold)}},
                                {3001, entry::FocusNotice{kEntry, false, true}, {A(Do::Withhold)}},
                                {3001, entry::FocusNotice{kForm1, true, true}, {A(Do::Withhold)}},
                                // Anyone else's are the toolkit's.
                                {3500, entry::FocusNotice{kForm1, false, false}, kNothing}})},
        Case{"OpenboxToo", "Openbox",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::FocusThrough, kForm1)}}})},
        // mutter orders by the focus it gives: it is asked to activate the
        // entry, whose focus is withheld, and the window gets it back as of
        // the entry's activation.
        Case{"ThroughTheWindowManager", "Mutter",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::ActivateEntry, kEntry)}},
                                {3050, entry::FocusNotice{kEntry, true}, {A(Do::Withhold)}},
                                {3060, entry::ActiveChanged{kEntry, kStart + 3055}, {A(Do::GiveFocus, kForm1, kStart + 3055)}},
                                {3070, entry::FocusNotice{kEntry, false}, {A(Do::Withhold)}},
                                // Held no more: the entry's next focus is the toolkit's.
                                {4000, entry::FocusNotice{kEntry, true}, kNothing}})},
        // The player moved on to another program before mutter got to it:
        // that program goes back to the front through the window manager.
        Case{"MovedOnMeanwhile", "Mutter",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::ActivateEntry, kEntry)}},
                                {3020, entry::ActiveChanged{kTerminal, kStart + 3020}, kNothing},
                                {3060, entry::ActiveChanged{kEntry, kStart + 3060}, {A(Do::Activate, kTerminal)}}})},
        // A window manager that never gets to it: awaited no longer after a
        // moment, and the entry's later activation is its own.
        Case{"NeverActivated", "Mutter",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::ActivateEntry, kEntry)}},
                                {3000 + kAwaited + 1, entry::FocusNotice{kEntry, true}, kNothing},
                                {3000 + kAwaited + 2, entry::ActiveChanged{kEntry, kStart + 3502}, kNothing}})},
        Case{"EntryRefused", "Mutter",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::ActivateEntry, kEntry)}},
                                {3000, entry::ActivationRefused{kEntry}, kNothing},
                                {3010, entry::FocusNotice{kEntry, true}, kNothing}})},
        // No pass while one of the program's windows is on its way (the
        // window manager still moves the focus), from one of the program's
        // windows to another, or where the order keeps without help (KWin).
        Case{"WhileTheProgramMoves", "Xfwm4",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000, true}, kNothing}})},
        Case{"BetweenOwnWindows", "Xfwm4",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, {A(Do::FocusThrough, kForm1)}},
                                {3500, entry::ActiveChanged{kForm2, kStart + 3500}, kNothing}})},
        Case{"NoneBetweenTwo", "Xfwm4",
             backFromTheEditor({{3000, entry::ActiveChanged{0, kStart + 3000}, kNothing},
                                {3001, entry::ActiveChanged{kForm1, kStart + 3001}, {A(Do::FocusThrough, kForm1)}}})},
        Case{"FromTheEntry", "Xfwm4",
             backFromTheEditor({{3000, entry::FocusNotice{kEntry, true}, kNothing},
                                {3001, entry::ActiveChanged{kForm1, kStart + 3001}, kNothing}})},
        Case{"KWinKeepsItsOwnOrder", "KWin",
             backFromTheEditor({{3000, entry::ActiveChanged{kForm1, kStart + 3000}, kNothing},
                                {3001, entry::FocusNotice{kForm1, false, true}, kNothing}})}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
