// The program's one task-bar entry: after every way a window is hidden and
// shown again no window of the quiz has an entry of its own; the entry
// minimises the program when it is in front and brings every window back as
// it was; the window manager's own minimise takes the whole program along.
#include <csignal>
#include <thread>

#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// icewm's task list at 1920 x 1200 in its default theme: the first button,
// which is the quiz's entry, as it is the only program on the display.
constexpr QPoint kEntryButton{300, 1187};

class TaskbarTest : public QuizDesktopTest {
protected:
    void clickEntry() { clickEntryAt(kEntryButton); }
    bool entryIconic() {
        const std::optional<XWindow> e = desktop().windowTitled(pid(), "Rebus");
        return e && desktop().info(*e).wmState == "Iconic";
    }
    bool nothingViewable() { return viewableTitles().empty(); }
    void minimiseByWindowManager(const std::string& title) {
        desktop().tool({"xdotool", "windowminimize", std::to_string(*window(title))});
        ASSERT_TRUE(waitUntil([&] { return entryIconic() && nothingViewable(); }))
            << "minimising " << title << " did not minimise the program";
    }
    void rulesClose() { clickCentre("Form9", kForm9CloseButton); }
};

enum class Step { Rules, CloseRules, Next, Credits, Back, EntryClick, MinimiseForm2 };

struct RouteCase {
    const char* name;
    std::vector<Step> route;  // after the first restore
    std::vector<std::string> visibleAtEnd;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class OneEntry : public TaskbarTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(OneEntry, AfterWindowsAreHiddenAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    int question = 1;
    for (Step step : GetParam().route) {
        switch (step) {
        case Step::Rules: ASSERT_NO_FATAL_FAILURE(openRules()); break;
        case Step::CloseRules:
            rulesClose();
            ASSERT_TRUE(waitViewable("Form9", false));
            break;
        case Step::Next: ASSERT_NO_FATAL_FAILURE(goOn(1, question++)); break;
        case Step::Credits: ASSERT_NO_FATAL_FAILURE(openCredits()); break;
        case Step::Back:
            desktop().activate(*window("Form8"));  // from under the question shown after it
            ASSERT_TRUE(waitActive("Form8"));
            clickCentre("Form8", kForm8BackButton);
            ASSERT_TRUE(waitViewable("Form8", false));
            ASSERT_TRUE(waitViewable("Form3"));
            break;
        case Step::EntryClick:
            // A click while the program is in front minimises it; the next
            // click brings it back.
            clickEntry();
            ASSERT_TRUE(waitUntil([&] { return entryIconic() && nothingViewable(); }));
            clickEntry();
            break;
        case Step::MinimiseForm2:
            ASSERT_NO_FATAL_FAILURE(minimiseByWindowManager("Form2"));
            clickEntry();
            break;
        }
    }
    for (const std::string& title : GetParam().visibleAtEnd)
        EXPECT_TRUE(waitViewable(title)) << title << " is not back";
    expectOneEntry(GetParam().name);
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Taskbar, OneEntry,
    ::testing::Values(RouteCase{"RulesReopened", {S::Rules, S::CloseRules, S::Rules}, {"Form1", "Form9"}},
                      RouteCase{"CreditsReopenedAndForm3ShownAgain",
                                {S::Next, S::Next, S::Credits, S::Next, S::Back, S::Credits},
                                {"Form3", "Form4", "Form8"}},
                      RouteCase{"ProgramMinimisedAndRestoredThroughTheEntry",
                                {S::Rules, S::EntryClick},
                                {"Form1", "Form9"}},
                      RouteCase{"WindowMinimisedByTheWindowManager", {S::Next, S::MinimiseForm2}, {"Form2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskbarTest, EntryClickMinimisesTheProgramInFrontAndRestoresEveryWindowAsItWas) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());
    const XWindow rules = *window("Form9");
    desktop().tool({"wmctrl", "-i", "-r", std::to_string(rules), "-b", "add,maximized_vert,maximized_horz"});
    ASSERT_TRUE(waitUntil([&] { return infoOf("Form9").hasNetState("_NET_WM_STATE_MAXIMIZED_VERT"); }));
    ASSERT_TRUE(waitActive("Form9"));

    clickEntry();
    ASSERT_TRUE(waitUntil([&] { return entryIconic() && nothingViewable(); }))
        << "a click on the entry of the program in front did not minimise it";
    EXPECT_TRUE(running());

    clickEntry();
    ASSERT_TRUE(waitViewable("Form1"));
    ASSERT_TRUE(waitViewable("Form9"));
    EXPECT_TRUE(waitUntil([&] { return infoOf("Form9").hasNetState("_NET_WM_STATE_MAXIMIZED_VERT"); }))
        << "Form9 came back no longer maximised";
    EXPECT_TRUE(waitActive("Form9"));
    expectOneEntry("restored");
}

// The start, the attention request, the window manager's minimise and the
// stacking order after a restore are tried under every window manager in
// BindingTest.

TEST_F(TaskbarTest, TitledWindowsCarryTheProgramIcon) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());
    for (const char* title : {"Rebus", "Form9"}) {
        const ToolResult icon = desktop().tool({"xprop", "-id", std::to_string(*window(title)), "_NET_WM_ICON"});
        EXPECT_NE(icon.out.find("Icon ("), std::string::npos) << title << ": " << icon.out.substr(0, 200);
    }
}

// The rules window is laid out by its outer size: it is mapped at that size
// from the start instead of first as large as its client area would be.
TEST_F(TaskbarTest, RulesWindowOpensAtItsSize) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_TRUE(waitActive("Form1"));
    clickMenuBarEntry(0);
    desktop().key("Down");
    desktop().key("Return");
    WindowInfo first;
    ASSERT_TRUE(waitUntil([&] { return (first = infoOf("Form9")).viewable; }, std::chrono::seconds(20)));
    ASSERT_EQ(first.frame.size(), 4u);
    const QSize outer(first.width + first.frame[0] + first.frame[1], first.height + first.frame[2] + first.frame[3]);
    EXPECT_EQ(outer, kForm9Outer) << "client " << first.width << "x" << first.height;
}

// --- The end of the session ---------------------------------------------------

struct SignalCase {
    const char* name;
    int signal;
    bool restored;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class EndOfSession : public QuizDesktopTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EndOfSession, EndsTheRunWithExitCodeZero) {
    ASSERT_TRUE(entry());
    if (GetParam().restored) {
        ASSERT_NO_FATAL_FAILURE(firstRestore());
        ASSERT_NO_FATAL_FAILURE(openRules());
    }
    ASSERT_EQ(::kill(pid_t(pid()), GetParam().signal), 0);
    expectExitsWithZero();
}

INSTANTIATE_TEST_SUITE_P(Taskbar, EndOfSession,
                         ::testing::Values(SignalCase{"TermWhileWaiting", SIGTERM, false},
                                           SignalCase{"TermWhileRunning", SIGTERM, true},
                                           SignalCase{"HangUpWhileRunning", SIGHUP, true},
                                           SignalCase{"CtrlCWhileRunning", SIGINT, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Click bursts ------------------------------------------------------------

class ClickBurst : public QuizDesktopTest {
protected:
    QPoint nextOnForm1() {
        const QPoint origin = clientOrigin("Form1");
        return origin + QPoint(kNextButton.center().x(), kNextButton.center().y());
    }
};

struct BurstCase {
    const char* name;
    int clicks;
    int delayMs;  // between the clicks, within the double-click time
};

void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class ClickBurstOnNext : public ClickBurst, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ClickBurstOnNext, ShowsOnlyTheNextQuestion) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_TRUE(waitActive("Form1"));
    const QPoint p = nextOnForm1();
    desktop().tool({"xdotool", "mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "--repeat",
                    std::to_string(GetParam().clicks), "--delay", std::to_string(GetParam().delayMs), "1"});
    ASSERT_TRUE(waitViewable("Form2"));
    watchQuietly();
    EXPECT_EQ(viewableTitles(), std::vector<std::string>{"Form2"}) << "the burst skipped question 2";
}

INSTANTIATE_TEST_SUITE_P(ClickBurst, ClickBurstOnNext,
                         ::testing::Values(BurstCase{"DoubleClick", 2, 120}, BurstCase{"TwelveRapidClicks", 12, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickBurst, TwoSingleClicksWellApartGoOnTwice) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_TRUE(waitActive("Form1"));
    const QPoint p = nextOnForm1();
    desktop().click(p.x(), p.y());
    ASSERT_TRUE(waitViewable("Form2"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));  // well past a reaction to the new window
    desktop().click(p.x(), p.y());
    EXPECT_TRUE(waitViewable("Form3")) << "a deliberate second click was swallowed";
}

}  // namespace
}  // namespace rebus::desktop
