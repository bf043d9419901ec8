// Ends of the run by closing the main window, and close requests from the
// desktop for the other windows, which only hide them.
#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// EntryBeforeFirstRestore is the one value for which the test skips firstRestore(), so the close
// request reaches the entry window while the quiz has not been restored yet.
enum class MainClose { ExitItem, ExitItemWithRulesOpen, EntryBeforeFirstRestore, EntryAfterRestore, RequestForForm1, AltF4OnForm1 };

struct MainCloseCase {
    const char* name;
    MainClose how;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const MainCloseCase& c, std::ostream* os) { *os << c.name; }

class CloseRequestMainTest : public QuizDesktopTest, public ::testing::WithParamInterface<MainCloseCase> {};

TEST_P(CloseRequestMainTest, EndsTheRunWithExitCodeZero) {
    const MainClose how = GetParam().how;
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e);
    // A fatal assertion inside a helper returns from that helper only; the ASSERT_NO_FATAL_FAILURE
    // wrapper ends the test too, so that no close is tried from a half-reached state.
    if (how != MainClose::EntryBeforeFirstRestore) {
        ASSERT_NO_FATAL_FAILURE(firstRestore());
    }
    switch (how) {
    case MainClose::ExitItem:
        ASSERT_TRUE(waitActive("Form1"));
        clickMenuBarEntry(1);  // "Выход"
        break;
    case MainClose::ExitItemWithRulesOpen:
        ASSERT_NO_FATAL_FAILURE(openRules());
        clickMenuBarEntry(1);
        break;
    case MainClose::EntryBeforeFirstRestore:
    case MainClose::EntryAfterRestore:
        desktop().requestClose(*e);
        break;
    case MainClose::RequestForForm1:
        desktop().requestClose(*window("Form1"));
        break;
    case MainClose::AltF4OnForm1:
        // The key press names no window and goes to whichever has the focus, so Form1 must be
        // active first. The close requests above name their window and need no such wait.
        ASSERT_TRUE(waitActive("Form1"));
        desktop().key("alt+F4");
        break;
    }
    expectExitsWithZero();
}

// The last argument turns each case name into the end of a test name, as in
// EndsTheRunWithExitCodeZero/AltF4OnForm1. GoogleTest therefore needs the names unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(CloseRequest, CloseRequestMainTest,
                         ::testing::Values(MainCloseCase{"ExitItem", MainClose::ExitItem},
                                           MainCloseCase{"ExitItemWithRulesOpen", MainClose::ExitItemWithRulesOpen},
                                           MainCloseCase{"EntryBeforeFirstRestore", MainClose::EntryBeforeFirstRestore},
                                           MainCloseCase{"EntryAfterRestore", MainClose::EntryAfterRestore},
                                           MainCloseCase{"RequestForForm1", MainClose::RequestForForm1},
                                           MainCloseCase{"AltF4OnForm1", MainClose::AltF4OnForm1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A close request for any other window hides that window alone; the run
// goes on, and the task-bar entry still ends it. When it leaves no window of
// the quiz on the screen, the player has asked to leave: the run ends.
enum class Way { Next, Rules, Credits, Results, Thanks };
enum class Means { CloseRequest, AltF4 };

// One walk through the quiz and the close at its end. With endsRun set the test returns before it
// reads stayVisible and stayHidden, so titles listed there would go unchecked.
struct OtherCloseCase {
    const char* name;
    std::vector<Way> route;  // from Form1, after the first restore
    std::string target;
    Means means;
    std::vector<std::string> stayVisible;
    std::vector<std::string> stayHidden;
    bool endsRun = false;
};

void PrintTo(const OtherCloseCase& c, std::ostream* os) { *os << c.name; }

class CloseRequestOtherTest : public QuizDesktopTest, public ::testing::WithParamInterface<OtherCloseCase> {};

TEST_P(CloseRequestOtherTest, HidesOnlyThatWindowOrEndsTheRunWithTheLast) {
    const OtherCloseCase& c = GetParam();
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e);
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    // Counts the Next steps alone: the route Next, Next, Credits, Next calls goOn with 1, 2 and
    // then 3, the credits leaving the number as it was.
    int question = 1;
    for (Way way : c.route) {
        switch (way) {
        case Way::Next: ASSERT_NO_FATAL_FAILURE(goOn(1, question++)); break;
        case Way::Rules: ASSERT_NO_FATAL_FAILURE(openRules()); break;
        case Way::Credits: ASSERT_NO_FATAL_FAILURE(openCredits()); break;
        // Works only where the route has already reached Form5, which takes four Next steps in the
        // table below. Closing Form5 by its own button brings up Form7.
        case Way::Results:
            ASSERT_TRUE(waitActive("Form5"));
            clickCentre("Form5", kCloseButton);
            ASSERT_TRUE(waitViewable("Form7"));
            break;
        // Has to follow Results, since it waits for Form7 to be active before it clicks there.
        case Way::Thanks:
            ASSERT_TRUE(waitActive("Form7"));
            clickCentre("Form7", kCloseButton);
            ASSERT_TRUE(waitViewable("Form10"));
            break;
        }
    }
    const std::optional<XWindow> target = window(c.target);
    ASSERT_TRUE(target);
    if (c.means == Means::AltF4) {
        // Activates the target only when another window, or none, has the focus: an empty optional
        // also compares unequal. In both cases the wait below confirms the focus before the key is
        // sent.
        if (desktop().activeWindow() != target) desktop().activate(*target);
        ASSERT_TRUE(waitActive(c.target));
        desktop().key("alt+F4");
    } else {
        desktop().requestClose(*target);
    }
    // Nothing is left to inspect or to close once the process has ended, so these cases stop here.
    if (c.endsRun) {
        expectExitsWithZero();
        return;
    }
    // Waiting for the target to go comes first; the checks below read the state once, without
    // waiting, and would otherwise look at the screen before the request took effect.
    ASSERT_TRUE(waitViewable(c.target, false)) << c.target << " was not hidden";
    EXPECT_TRUE(running());
    for (const std::string& title : c.stayVisible) EXPECT_TRUE(isViewable(title)) << title;
    for (const std::string& title : c.stayHidden) EXPECT_FALSE(isViewable(title)) << title;

    // Shows that the entry still works after the partial close, and brings the quiz to a regular
    // end.
    desktop().requestClose(*e);
    expectExitsWithZero();
}

using W = Way;
// The rows that end the run close the only quiz window on the screen. Form3 appears both ways:
// alone it ends the run, but with Form8 open beside it the run goes on. In Form9BesideForm2 the
// rules stay open while the quiz moves from Form1 to Form2, so closing them must leave Form2 in
// view and must not bring Form1 back.
INSTANTIATE_TEST_SUITE_P(
    CloseRequest, CloseRequestOtherTest,
    ::testing::Values(
        OtherCloseCase{"Form2", {W::Next}, "Form2", Means::CloseRequest, {}, {}, true},
        OtherCloseCase{"Form2ByAltF4", {W::Next}, "Form2", Means::AltF4, {}, {}, true},
        OtherCloseCase{"Form3", {W::Next, W::Next}, "Form3", Means::CloseRequest, {}, {}, true},
        OtherCloseCase{"Form4ByAltF4", {W::Next, W::Next, W::Next}, "Form4", Means::AltF4, {}, {}, true},
        OtherCloseCase{"Form5", {W::Next, W::Next, W::Next, W::Next}, "Form5", Means::CloseRequest, {}, {}, true},
        OtherCloseCase{"Form7", {W::Next, W::Next, W::Next, W::Next, W::Results}, "Form7", Means::CloseRequest,
                       {}, {}, true},
        OtherCloseCase{"Form10", {W::Next, W::Next, W::Next, W::Next, W::Results, W::Thanks}, "Form10",
                       Means::CloseRequest, {}, {}, true},
        OtherCloseCase{"Form3BesideTheCredits", {W::Next, W::Next, W::Credits}, "Form3", Means::CloseRequest,
                       {"Form8"}, {}},
        OtherCloseCase{"Form9BesideForm1", {W::Rules}, "Form9", Means::CloseRequest, {"Form1"}, {}},
        OtherCloseCase{"Form9BesideForm2", {W::Rules, W::Next}, "Form9", Means::CloseRequest, {"Form2"}, {"Form1"}},
        OtherCloseCase{"Form8BesideForm4", {W::Next, W::Next, W::Credits, W::Next}, "Form8", Means::CloseRequest,
                       {"Form4"}, {"Form3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::desktop
