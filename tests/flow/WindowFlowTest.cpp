// The run from start-up to its end: the minimised start, restores, the two
// roads out, close requests, Show/Hide and activation, and the walks between
// windows that leave more than one window visible.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FakeFlowBinding.h"
#include "flow/WindowFlow.h"

namespace rebus {
namespace {

using test::FakeFlowBinding;
using test::ProcessTerminated;
using W = WindowId;
using Calls = std::vector<std::string>;

std::set<W> visibleWindows(const WindowFlow& flow) {
    std::set<W> out;
    for (W w : kCreationOrder)
        if (flow.visible(w)) out.insert(w);
    return out;
}

class FlowTest : public ::testing::Test {
protected:
    // Declared before the flow, which is constructed with a reference to it; members are built in
    // this order and destroyed in reverse, so the binding outlives the flow.
    FakeFlowBinding binding;
    WindowFlow flow{binding};

    // Start-up and the first restore: Form1 visible and active.
    void startRunning() {
        test::startUp(flow);
        flow.taskbarRestored();
        binding.calls.clear();
    }
    // The assertion is fatal only to this helper: when a handler is not found, run returns and the
    // calling test carries on, so later expectations may fail as a consequence of the first.
    void run(W window, const char* handler) { ASSERT_TRUE(flow.runHandler(window, handler)); }
};

// --- Start-up and restores ---------------------------------------------------

TEST_F(FlowTest, StartsMinimisedWithNothingVisible) {
    // Start-up is written out here instead of calling startUp, so that the state can be checked
    // after each window: creating windows, even the last one, does not leave Starting. Only
    // startupComplete does that, and it leads to Waiting, not Running, because nothing is on the
    // screen yet.
    for (W w : kCreationOrder) {
        flow.windowCreated(w, w == W::Form1 ? MainWindowState::Minimized : MainWindowState::Normal);
        EXPECT_EQ(flow.runState(), RunState::Starting);
    }
    flow.startupComplete();

    EXPECT_EQ(flow.runState(), RunState::Waiting);
    EXPECT_EQ(flow.mainWindow(), W::Form1);
    EXPECT_EQ(flow.mainWindowState(), MainWindowState::Minimized);
    EXPECT_TRUE(visibleWindows(flow).empty());
    EXPECT_EQ(flow.activeWindow(), std::nullopt);
    EXPECT_TRUE(binding.calls.empty());
}

TEST_F(FlowTest, FirstRestoreShowsForm1Normal) {
    test::startUp(flow);
    flow.taskbarRestored();
    // The first restore is logged as "show", while windows coming back from a minimise are logged
    // as "restore". No "activate" follows, since showing a window also makes it the active one.
    EXPECT_EQ(binding.calls, Calls{"show Form1"});
    EXPECT_EQ(flow.runState(), RunState::Running);
    EXPECT_EQ(flow.mainWindowState(), MainWindowState::Normal);
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form1});
    EXPECT_EQ(flow.activeWindow(), W::Form1);
}

TEST_F(FlowTest, MinimiseBeforeFirstRestoreLeavesItAFirstRestore) {
    test::startUp(flow);
    flow.taskbarMinimized();
    // With no window visible there is nothing to hide, so the minimise reaches the binding with no
    // call at all. It must not use up the first restore either, or Form1 would never appear.
    EXPECT_TRUE(binding.calls.empty());
    flow.taskbarRestored();
    EXPECT_EQ(binding.calls, Calls{"show Form1"});
    EXPECT_EQ(flow.runState(), RunState::Running);
}

// Later restores never show Form1 again, whatever is visible at that moment.
struct LaterRestoreCase {
    const char* name;
    // Runs after the first restore and must leave exactly the windows in visible, which serves
    // both as the precondition and as the expected result.
    std::function<void(WindowFlow&)> before;
    std::set<W> visible;
};

class LaterRestore : public ::testing::TestWithParam<LaterRestoreCase> {};

TEST_P(LaterRestore, ShowsNothingNew) {
    FakeFlowBinding binding;
    WindowFlow flow{binding};
    test::startUp(flow);
    flow.taskbarRestored();
    GetParam().before(flow);
    ASSERT_EQ(visibleWindows(flow), GetParam().visible);
    binding.calls.clear();

    // No minimise came before these two restores, so there is nothing to bring back. In the
    // MovedOnToForm2 case Form1 is hidden, and a restore that repeated the first one would put it
    // beside Form2.
    flow.taskbarRestored();
    flow.taskbarRestored();

    EXPECT_TRUE(binding.calls.empty());
    EXPECT_EQ(visibleWindows(flow), GetParam().visible);
    EXPECT_EQ(flow.runState(), RunState::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Flow, LaterRestore,
    ::testing::Values(
        LaterRestoreCase{"Form1StillVisible", [](WindowFlow&) {}, {W::Form1}},
        LaterRestoreCase{"MovedOnToForm2",
                         [](WindowFlow& f) { f.runHandler(W::Form1, "BitBtn2Click"); },
                         {W::Form2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, ProgramMinimiseAndRestoreKeepTheFlags) {
    startRunning();
    run(W::Form1, "N2Click");       // Form1, Form9
    run(W::Form1, "BitBtn2Click");  // Form9, Form2; Form2 active
    // Form9 was active when Form1 was hidden, so activation did not move until Form2 was shown.
    // The stack now has Form9 below Form2, and that order shows in the calls further down.
    const std::set<W> shown{W::Form2, W::Form9};
    ASSERT_EQ(visibleWindows(flow), shown);
    binding.calls.clear();

    flow.taskbarMinimized();
    flow.taskbarMinimized();
    // The second minimise adds nothing. The windows leave the screen but still count as visible to
    // the flow, and Form2 stays the active one; the restore depends on both facts to know what to
    // bring back and which window to put in front.
    EXPECT_EQ(binding.calls, (Calls{"hide Form9", "hide Form2"}));
    EXPECT_EQ(visibleWindows(flow), shown);
    EXPECT_EQ(flow.activeWindow(), W::Form2);
    binding.calls.clear();

    flow.taskbarRestored();
    // Windows come back from the bottom of the stack to the top, and the one that was active is
    // activated last, so the order on the screen is the same as before the minimise.
    EXPECT_EQ(binding.calls, (Calls{"restore Form9", "restore Form2", "activate Form2"}));
    EXPECT_EQ(visibleWindows(flow), shown);
    EXPECT_EQ(flow.runState(), RunState::Running);
    binding.calls.clear();

    flow.taskbarRestored();  // already back: nothing more
    EXPECT_TRUE(binding.calls.empty());
}

// The window manager passes the focus on while it takes the windows away
// (the one minimised first, the rest with the program): the window in front
// before comes back in front.
TEST_F(FlowTest, FocusPassedOnWhileMinimisedIsNoChoiceOfTheUser) {
    startRunning();
    run(W::Form1, "N2Click");  // Form1, Form9; Form9 active
    flow.taskbarMinimized();
    // Form1 counts as visible here, so outside a minimise this call would make it active and move
    // it to the top. While minimised it must change neither: the restore still brings Form1 back
    // first and activates Form9.
    flow.activated(W::Form1);
    binding.calls.clear();

    flow.taskbarRestored();
    EXPECT_EQ(binding.calls, (Calls{"restore Form1", "restore Form9", "activate Form9"}));
    EXPECT_EQ(flow.activeWindow(), W::Form9);
}

// --- Road A: closing the main window ----------------------------------------

struct RoadACase {
    const char* name;
    // The test calls only startUp before this, so a case that does nothing here starts in Waiting
    // with no window visible, and a case that needs Form1 has to restore first.
    std::function<void(WindowFlow&)> before;  // after start-up
    std::function<void(WindowFlow&)> trigger;
};

class RoadA : public ::testing::TestWithParam<RoadACase> {};

TEST_P(RoadA, StopsTheLoopOnceAndHidesNothing) {
    FakeFlowBinding binding;
    WindowFlow flow{binding};
    test::startUp(flow);
    GetParam().before(flow);
    // Both values are taken before the trigger: road A must leave the visible windows as they
    // were, and the state tells at the end whether the first restore had happened yet.
    const std::set<W> visibleBefore = visibleWindows(flow);
    const RunState stateBefore = flow.runState();
    binding.calls.clear();

    GetParam().trigger(flow);
    EXPECT_EQ(binding.calls, Calls{"stop"});
    EXPECT_EQ(flow.runState(), RunState::Ending);
    EXPECT_EQ(visibleWindows(flow), visibleBefore);

    // Events already waiting are still handled, but the run ends only once,
    // and a restore waiting behind the close shows nothing.
    flow.runHandler(W::Form1, "N3Click");
    // Each way of ending is tried again whatever the trigger was, so every case also covers a mix
    // of two roads into the same end. The single "stop" in the log shows that an Ending run does
    // not stop the loop a second time.
    flow.closeRequested(W::Form1);
    flow.taskbarCloseRequested();
    flow.sessionEnding();
    flow.taskbarRestored();
    EXPECT_EQ(binding.calls, Calls{"stop"});
    EXPECT_EQ(visibleWindows(flow), visibleBefore);
    // If the run ended before the first restore, the restore just sent would have been the first
    // one. It must neither show Form1 nor turn the main window's state to Normal.
    if (stateBefore == RunState::Waiting) {
        EXPECT_TRUE(visibleBefore.empty());
        EXPECT_EQ(flow.mainWindowState(), MainWindowState::Minimized);
    }
}

const auto kNothing = [](WindowFlow&) {};
const auto kRestore = [](WindowFlow& f) { f.taskbarRestored(); };
const auto kRestoreAndOpenRules = [](WindowFlow& f) {
    f.taskbarRestored();
    f.runHandler(W::Form1, "N2Click");
};
// Leaves Form2 as the only visible window. The cases using it show that closing the task bar entry
// or logging off ends the run even though the main window is hidden.
const auto kRestoreAndMoveOn = [](WindowFlow& f) {
    f.taskbarRestored();
    f.runHandler(W::Form1, "BitBtn2Click");  // Form1 hidden
};
const auto kExit = [](WindowFlow& f) { f.runHandler(W::Form1, "N3Click"); };
const auto kCloseForm1 = [](WindowFlow& f) { f.closeRequested(W::Form1); };
const auto kCloseEntry = [](WindowFlow& f) { f.taskbarCloseRequested(); };
const auto kLogOff = [](WindowFlow& f) { f.sessionEnding(); };

INSTANTIATE_TEST_SUITE_P(
    Flow, RoadA,
    ::testing::Values(RoadACase{"EntryCloseBeforeFirstRestore", kNothing, kCloseEntry},
                      RoadACase{"LogOffBeforeFirstRestore", kNothing, kLogOff},
                      RoadACase{"ExitMenu", kRestore, kExit},
                      RoadACase{"ExitMenuWithRulesOpen", kRestoreAndOpenRules, kExit},
                      RoadACase{"CloseRequestForForm1", kRestore, kCloseForm1},
                      RoadACase{"CloseRequestForForm1WithRulesOpen", kRestoreAndOpenRules, kCloseForm1},
                      RoadACase{"EntryCloseWhileForm1Visible", kRestore, kCloseEntry},
                      RoadACase{"EntryCloseWhileForm1Hidden", kRestoreAndMoveOn, kCloseEntry},
                      RoadACase{"LogOffWhileRunning", kRestoreAndMoveOn, kLogOff}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Road B ------------------------------------------------------------------

TEST_F(FlowTest, TerminateNowEndsTheProcessAtOnce) {
    startRunning();
    // TerminateNow hides nothing and does not go through "stop", so Form1 still counts as visible
    // after the throw.
    EXPECT_THROW(flow.TerminateNow(), ProcessTerminated);
    EXPECT_EQ(binding.calls, Calls{"terminate"});
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form1});
}

// --- Close requests for other windows ---------------------------------------

class CloseOther : public FlowTest, public ::testing::WithParamInterface<W> {};

TEST_P(CloseOther, OnlyHidesIt) {
    const W w = GetParam();
    startRunning();
    // The window is shown on top of Form1 and becomes active, so closing it has to pass activation
    // back. Form1 staying visible is also what keeps this close from ending the run.
    flow.Show(w);
    binding.calls.clear();

    flow.closeRequested(w);
    EXPECT_EQ(binding.calls, (Calls{"hide " + std::string(nameOf(w)), "activate Form1"}));
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form1});
    EXPECT_EQ(flow.runState(), RunState::Running);
    binding.calls.clear();

    // Being hidden already, the window takes no part in the check for a last visible window, so a
    // repeated request cannot end the run.
    flow.closeRequested(w);  // already hidden: nothing
    EXPECT_TRUE(binding.calls.empty());
}

// Form1 is left out because a close request for it takes road A at once, without hiding it.
INSTANTIATE_TEST_SUITE_P(Flow, CloseOther,
                         ::testing::Values(W::Form2, W::Form3, W::Form4, W::Form5, W::Form7,
                                           W::Form8, W::Form9, W::Form10),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// A close request that leaves no window visible asks to leave the quiz: the
// run ends by road A instead of going on with nothing on the screen. A close
// from a handler (Form5's "Закрыть" on its way to Form7) does not.
struct LastWindowCase {
    const char* name;
    // The handlers must leave closed as the only visible window. The test asserts this before it
    // sends the request, so a wrong route fails there and not in the calls compared later.
    std::vector<std::pair<W, const char*>> route;  // handlers run after the first restore
    W closed;
};

class CloseRequestForLastWindow : public FlowTest, public ::testing::WithParamInterface<LastWindowCase> {};

TEST_P(CloseRequestForLastWindow, EndsTheRunByRoadA) {
    startRunning();
    for (const auto& [window, handler] : GetParam().route) run(window, handler);
    ASSERT_EQ(visibleWindows(flow), std::set<W>{GetParam().closed});
    binding.calls.clear();

    flow.closeRequested(GetParam().closed);
    // The window is hidden first and the loop stopped after it, unlike a close of Form1, which
    // logs "stop" alone. No "activate" comes between, as no window is left to take it.
    EXPECT_EQ(binding.calls, (Calls{"hide " + std::string(nameOf(GetParam().closed)), "stop"}));
    EXPECT_EQ(flow.runState(), RunState::Ending);
}

// Each route extends the one before it by a step; from Form5 on the step is Button1Click. Form8
// and Form9 have no case because the handlers that open them hide nothing, so handlers alone do
// not leave either of them by itself.
INSTANTIATE_TEST_SUITE_P(
    Flow, CloseRequestForLastWindow,
    ::testing::Values(
        LastWindowCase{"Form2", {{W::Form1, "BitBtn2Click"}}, W::Form2},
        LastWindowCase{"Form3", {{W::Form1, "BitBtn2Click"}, {W::Form2, "BitBtn2Click"}}, W::Form3},
        LastWindowCase{"Form4",
                       {{W::Form1, "BitBtn2Click"}, {W::Form2, "BitBtn2Click"}, {W::Form3, "BitBtn2Click"}},
                       W::Form4},
        LastWindowCase{"Form5",
                       {{W::Form1, "BitBtn2Click"},
                        {W::Form2, "BitBtn2Click"},
                        {W::Form3, "BitBtn2Click"},
                        {W::Form4, "BitBtn2Click"}},
                       W::Form5},
        LastWindowCase{"Form7",
                       {{W::Form1, "BitBtn2Click"},
                        {W::Form2, "BitBtn2Click"},
                        {W::Form3, "BitBtn2Click"},
                        {W::Form4, "BitBtn2Click"},
                        {W::Form5, "Button1Click"}},
                       W::Form7},
        LastWindowCase{"Form10",
                       {{W::Form1, "BitBtn2Click"},
                        {W::Form2, "BitBtn2Click"},
                        {W::Form3, "BitBtn2Click"},
                        {W::Form4, "BitBtn2Click"},
                        {W::Form5, "Button1Click"},
                        {W::Form7, "Button1Click"}},
                       W::Form10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, CloseRequestBesideAnotherVisibleWindowOnlyHidesUntilTheLast) {
    startRunning();
    run(W::Form1, "BitBtn2Click");
    run(W::Form2, "BitBtn2Click");
    run(W::Form3, "Image3Click");  // Form3 and the credits
    binding.calls.clear();

    // Form8 was shown last and is active, so hiding Form3 passes no activation. The log is not
    // cleared between the two requests, which is why the second expectation repeats "hide Form3".
    flow.closeRequested(W::Form3);
    EXPECT_EQ(binding.calls, (Calls{"hide Form3"}));
    EXPECT_EQ(flow.runState(), RunState::Running);

    flow.closeRequested(W::Form8);
    EXPECT_EQ(binding.calls, (Calls{"hide Form3", "hide Form8", "stop"}));
    EXPECT_EQ(flow.runState(), RunState::Ending);
}

// The close boxes of the two titled windows do not lead back the way their
// buttons do.
TEST_F(FlowTest, CloseBoxOfRulesDoesNotShowForm1) {
    startRunning();
    run(W::Form1, "N2Click");
    run(W::Form1, "BitBtn2Click");  // Form1 hidden, Form2 active
    binding.calls.clear();
    // The window's button, BitBtn1Click, would log "hide Form9" and then "show Form1". The close
    // request stops after the hide, and since Form2 is active and still visible, neither
    // activation nor the run is affected.
    flow.closeRequested(W::Form9);
    EXPECT_EQ(binding.calls, Calls{"hide Form9"});
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form2});
    EXPECT_EQ(flow.activeWindow(), W::Form2);
}

TEST_F(FlowTest, CloseBoxOfCreditsDoesNotShowForm3) {
    startRunning();
    run(W::Form1, "BitBtn2Click");
    run(W::Form2, "BitBtn2Click");
    run(W::Form3, "Image3Click");
    run(W::Form3, "BitBtn2Click");  // Form3 hidden, Form8 and Form4 visible
    binding.calls.clear();
    // Form8's button would show Form3 again beside Form4. After the close request Form3 stays
    // hidden and Form4 is left alone on the screen.
    flow.closeRequested(W::Form8);
    EXPECT_EQ(binding.calls, Calls{"hide Form8"});
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form4});
}

// --- Show, Hide and activation ----------------------------------------------

TEST_F(FlowTest, ShowOnAVisibleWindowOnlyRaisesAndActivates) {
    struct Case {
        W from;
        const char* handler;
        W target;
    };
    // Each case gets its own binding and flow, so the windows left by the first do not reach the
    // second. Form3 is opened directly with Show, which leaves Form1 visible beneath it.
    for (const Case c : {Case{W::Form1, "N2Click", W::Form9}, Case{W::Form3, "Image3Click", W::Form8}}) {
        SCOPED_TRACE(c.handler);
        FakeFlowBinding b;
        WindowFlow f{b};
        test::startUp(f);
        f.taskbarRestored();
        f.Show(c.from);
        ASSERT_TRUE(f.runHandler(c.from, c.handler));
        f.activated(c.from);  // the user clicks back into the question window
        b.calls.clear();

        ASSERT_TRUE(f.runHandler(c.from, c.handler));
        // The same handler that logged "show" the first time now logs a single "raise". Without
        // the activated call before it, the target would already be on top and the checks on
        // activation and stacking would prove nothing.
        EXPECT_EQ(b.calls, Calls{"raise " + std::string(nameOf(c.target))});
        EXPECT_EQ(f.activeWindow(), c.target);
        EXPECT_EQ(f.stacking().back(), c.target);
        EXPECT_TRUE(f.visible(c.from));
    }
}

TEST_F(FlowTest, HideOnAHiddenWindowDoesNothing) {
    startRunning();
    // Kept as a separate vector so that it still holds the old order after the two hides. Neither
    // window has been shown in this run, so the order must come out unchanged.
    const std::vector<W> stackBefore = flow.stacking();
    flow.Hide(W::Form5);
    flow.Hide(W::Form9);
    EXPECT_TRUE(binding.calls.empty());
    EXPECT_EQ(flow.activeWindow(), W::Form1);
    EXPECT_EQ(flow.stacking(), stackBefore);
}

// Hiding the active window passes activation to the top-most other visible
// window; hiding any other window leaves activation where it is.
struct HideCase {
    const char* name;
    std::vector<W> shown;  // after Form1, in this order
    // Applied after all the windows are shown, in this order. Activating a visible window moves it
    // to the top of the stack; a window that is not visible is ignored.
    std::vector<W> userActivates;
    W hidden;
    Calls calls;
    std::optional<W> activeAfter;
};

class HideActivation : public FlowTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideActivation, PassesToTopMostOther) {
    const HideCase& c = GetParam();
    startRunning();
    for (W w : c.shown) flow.Show(w);
    for (W w : c.userActivates) flow.activated(w);
    binding.calls.clear();

    flow.Hide(c.hidden);
    EXPECT_EQ(binding.calls, c.calls);
    EXPECT_EQ(flow.activeWindow(), c.activeAfter);
    EXPECT_FALSE(flow.visible(c.hidden));
}

// In ActivationReordersStack the stack starts as Form1, Form2, Form8, Form9. Activating Form8 and
// then Form1 makes it Form2, Form9, Form8, Form1, so hiding Form1 activates Form8; without the
// reordering it would be Form9. LastVisible shows that Hide, unlike a close request, does not stop
// the run when nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Flow, HideActivation,
    ::testing::Values(
        HideCase{"TopActive", {W::Form2, W::Form9}, {}, W::Form9, {"hide Form9", "activate Form2"}, W::Form2},
        HideCase{"BottomActivatedByUser",
                 {W::Form2, W::Form8, W::Form9},
                 {W::Form2},
                 W::Form2,
                 {"hide Form2", "activate Form9"},
                 W::Form9},
        HideCase{"ActivationReordersStack",
                 {W::Form2, W::Form8, W::Form9},
                 {W::Form8, W::Form1},
                 W::Form1,
                 {"hide Form1", "activate Form8"},
                 W::Form8},
        HideCase{"NotActive", {W::Form2, W::Form9}, {}, W::Form2, {"hide Form2"}, W::Form9},
        HideCase{"LastVisible", {}, {}, W::Form1, {"hide Form1"}, std::nullopt},
        HideCase{"ActivatingHiddenIsIgnored", {W::Form9}, {W::Form5}, W::Form9,
                 {"hide Form9", "activate Form1"}, W::Form1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, NextFromForm1PassesActivationBeforeShowingForm2) {
    startRunning();
    run(W::Form1, "N2Click");
    flow.activated(W::Form1);
    binding.calls.clear();
    run(W::Form1, "BitBtn2Click");
    // Form1 is active again when it is hidden, so Form9 is activated for a moment before Form2
    // takes over. Were Form9 still active, the middle call would be absent.
    EXPECT_EQ(binding.calls, (Calls{"hide Form1", "activate Form9", "show Form2"}));
    EXPECT_EQ(flow.activeWindow(), W::Form2);
}

// --- Walks ---------------------------------------------------------------------

TEST_F(FlowTest, RulesButtonShowsForm1AgainBesideForm2) {
    startRunning();
    run(W::Form1, "N2Click");
    run(W::Form1, "BitBtn2Click");
    // Form2 is active at this point, and Form9's button still hides Form9 and shows Form1, without
    // regard to how far the player has gone. Two windows are left, and Form1 is in front because
    // it was shown last.
    run(W::Form9, "BitBtn1Click");
    EXPECT_EQ(visibleWindows(flow), (std::set<W>{W::Form1, W::Form2}));
    EXPECT_EQ(flow.activeWindow(), W::Form1);
    EXPECT_EQ(flow.runState(), RunState::Running);
}

TEST_F(FlowTest, CreditsButtonShowsForm3AgainBesideForm4) {
    startRunning();
    run(W::Form1, "BitBtn2Click");
    run(W::Form2, "BitBtn2Click");
    run(W::Form3, "Image3Click");
    run(W::Form3, "BitBtn2Click");
    EXPECT_EQ(visibleWindows(flow), (std::set<W>{W::Form4, W::Form8}));
    // Form3 had been hidden on the way to Form4, so the button shows it anew and does not merely
    // raise it; Form4 stays visible behind it.
    run(W::Form8, "BitBtn1Click");
    EXPECT_EQ(visibleWindows(flow), (std::set<W>{W::Form3, W::Form4}));
    EXPECT_EQ(flow.activeWindow(), W::Form3);
}

TEST_F(FlowTest, WholeRunThroughTheResultsToTheClosingWindow) {
    startRunning();
    run(W::Form1, "BitBtn2Click");
    run(W::Form2, "BitBtn2Click");
    run(W::Form3, "BitBtn2Click");
    run(W::Form4, "BitBtn2Click");
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form5});
    run(W::Form5, "Button1Click");
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form7});
    EXPECT_EQ(flow.activeWindow(), W::Form7);
    run(W::Form7, "Button1Click");
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form10});
    EXPECT_EQ(flow.activeWindow(), W::Form10);
    EXPECT_EQ(flow.runState(), RunState::Running);
    // Called directly and not through run, because the handler leaves by the exception and returns
    // no value to assert. The log was not cleared on the way, so only its last entry is compared.
    EXPECT_THROW(flow.runHandler(W::Form10, "Button1Click"), ProcessTerminated);
    EXPECT_EQ(binding.calls.back(), "terminate");
}

}  // namespace
}  // namespace rebus
