// The one-entry binding under each window manager players use, each with its
// own task bar where it has one. These are the cases whose outcome depends on
// the window manager: how it starts a minimised window, asks for attention,
// minimises and restores, stacks, passes the focus on (Alt+F4, Alt+Tab) and
// sends close requests. What the program decides by itself once the window
// manager has told it something (which windows come back after which route,
// signals, click bursts) is tried under icewm alone, in TaskbarTest,
// StartupTest and CloseRequestTest.
#include <thread>

#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

using namespace std::chrono_literals;

// Where the quiz's entry stands in each task bar at 1920 x 1200 in its
// default theme, the quiz being the only program listed.
std::optional<QPoint> entryButton(WindowManager wm) {
    switch (wm) {
    case WindowManager::IceWM: return QPoint{300, 1187};
    case WindowManager::Xfwm4: return QPoint{200, 13};
    case WindowManager::Openbox: return QPoint{190, 1185};
    case WindowManager::Fluxbox: return QPoint{1110, 1190};
    case WindowManager::KWin:
    case WindowManager::Mutter:
    case WindowManager::I3: return std::nullopt;
    }
    return std::nullopt;
}

class BindingTest : public QuizDesktopTest, public ::testing::WithParamInterface<WindowManager> {
protected:
    static void SetUpTestSuite() {}  // each row starts its own desktop in SetUp
    void SetUp() override {
        startDesktop(Screen{}, 0, GetParam());
        QuizDesktopTest::SetUp();
    }
    WindowManager wm() const { return GetParam(); }

    bool entryIconic() {
        const std::optional<XWindow> e = desktop().windowTitled(pid(), "Rebus");
        return e && desktop().info(*e).wmState == "Iconic";
    }
    bool nothingViewable() { return viewableTitles().empty(); }
    // Another program: an xmessage window titled `title` at (x, 40). xmessage
    // does not name its process on its window: it is found by its title.
    void startOtherProgram(const std::string& title, int x, Child& program, std::optional<XWindow>& found) {
        program = Child({"xmessage", "-title", title, "-geometry", "+" + std::to_string(x) + "+40", title},
                        desktop().environment(), Streams{});
        ASSERT_TRUE(waitUntil([&] {
            const std::string id = desktop().tool({"xdotool", "search", "--name", "^" + title + "$"}).out;
            if (!id.empty()) found = std::stoul(id);
            return found && desktop().info(*found).viewable;
        })) << title << " did not come up";
    }
    // What a player does to bring the quiz back: a click on its entry, or,
    // with no task bar, the desktop's activation of it (the attention
    // notice, the window list).
    void restoreByEntry() {
        if (const auto button = entryButton(wm()))
            clickEntryAt(*button);
        else
            desktop().activate(*entry());
    }
    // And to put it away: a click on its entry, or, with no task bar, the
    // window manager's minimise of the window in front; mutter minimises
    // no window kept out of the task bar, so there "Rebus" itself is
    // minimised, as a window list would.
    void minimiseByEntry(const std::string& inFront) {
        if (const auto button = entryButton(wm()))
            clickEntryAt(*button);
        else if (wm() == WindowManager::Mutter)
            desktop().tool({"xdotool", "windowminimize", std::to_string(*desktop().windowTitled(pid(), "Rebus"))});
        else
            desktop().tool({"xdotool", "windowminimize", std::to_string(*window(inFront))});
    }
    void expectMinimised(const std::string& after) {
        EXPECT_TRUE(waitUntil([&] { return entryIconic() && nothingViewable(); })) << after << ": the quiz is still shown";
        expectOneEntry(after);
    }
    // Form9 back at `rules`, over Form1 and active; Form1 at its place.
    void expectRulesOverForm1(const QRect& rules, const std::string& after) {
        ASSERT_TRUE(waitViewable("Form1")) << after;
        ASSERT_TRUE(waitViewable("Form9")) << after;
        EXPECT_TRUE(waitActive("Form9")) << after << ": Form9 is not active";
        const XWindow form1 = *window("Form1"), form9 = *window("Form9");
        EXPECT_TRUE(waitUntil([&] {
            const std::vector<XWindow> s = desktop().stacking();
            const auto at = [&](XWindow w) { return std::find(s.begin(), s.end(), w) - s.begin(); };
            return at(form1) < at(form9) && at(form9) < std::ptrdiff_t(s.size());
        })) << after << ": Form9 is not above Form1";
        EXPECT_EQ(windowRect("Form9"), rules) << after;
        EXPECT_EQ(QPoint(infoOf("Form1").x, infoOf("Form1").y), kForm1.topLeft) << after;
        EXPECT_FALSE(entryIconic()) << after;
        expectOneEntry(after);
    }
};

// The run begins minimised, with one entry that asks for attention; the
// first restore shows Form1 at its place and in front, and stops asking.
TEST_P(BindingTest, StartsMinimisedAskingForAttentionUntilTheFirstRestore) {
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e) << "no minimised entry titled Rebus";
    EXPECT_TRUE(desktop().info(*e).hasNetState("_NET_WM_STATE_HIDDEN"));
    // A window the window manager showed by itself would be there by now.
    EXPECT_FALSE(waitUntil([&] { return !nothingViewable(); }, 1500ms)) << "shown before the first restore";
    expectOneEntry("start");
    const auto urgent = [&] { return desktop().urgent(*e); };
    const auto demands = [&] { return desktop().info(*e).hasNetState("_NET_WM_STATE_DEMANDS_ATTENTION"); };
    EXPECT_TRUE(waitUntil(urgent)) << "no urgency hint while waiting";
    EXPECT_TRUE(waitUntil(demands)) << "no demands-attention state while waiting";

    restoreByEntry();
    ASSERT_TRUE(waitViewable("Form1")) << "the first restore did not show Form1";
    EXPECT_TRUE(waitActive("Form1"));
    EXPECT_EQ(QPoint(infoOf("Form1").x, infoOf("Form1").y), kForm1.topLeft);
    EXPECT_TRUE(waitUntil([&] { return !urgent() && !demands(); })) << "still asking for attention after the restore";
    expectOneEntry("first restore");

    // The task bar's close ends the run.
    desktop().requestClose(*e);
    expectExitsWithZero();
}

// Minimised and restored through the entry and through the window manager,
// the quiz comes back with every window in its place and its stacking
// order, every time; Alt+F4 on the rules then closes the rules alone.
TEST_P(BindingTest, MinimiseAndRestoreKeepEveryWindowInItsPlaceAndOrder) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());
    ASSERT_TRUE(waitActive("Form9"));
    waitUntil([&] { return windowRect("Form9") == QRect(kForm9TopLeft, kForm9Outer); });
    const QRect rules = windowRect("Form9");
    EXPECT_EQ(rules, QRect(kForm9TopLeft, kForm9Outer));

    for (int cycle = 1; cycle <= 2; ++cycle) {
        const std::string after = "cycle " + std::to_string(cycle);
        minimiseByEntry("Form9");
        expectMinimised(after + " minimised");
        restoreByEntry();
        ASSERT_NO_FATAL_FAILURE(expectRulesOverForm1(rules, after + " restored"));
    }

    // The window manager's own minimise takes the whole quiz along. mutter
    // ignores it: the quiz stays as it is.
    desktop().tool({"xdotool", "windowminimize", std::to_string(*window("Form9"))});
    if (wm() == WindowManager::Mutter) {
        watchQuietly();
        ASSERT_NO_FATAL_FAILURE(expectRulesOverForm1(rules, "mutter asked to minimise the rules"));
    } else {
        expectMinimised("minimised by the window manager");
        restoreByEntry();
        ASSERT_NO_FATAL_FAILURE(expectRulesOverForm1(rules, "restored after the window manager's minimise"));
    }

    desktop().key("alt+F4");
    ASSERT_TRUE(waitViewable("Form9", false)) << "Alt+F4 did not close the rules";
    // The focus passes on; nothing else goes.
    EXPECT_TRUE(waitActive("Form1"));
    watchQuietly();
    EXPECT_TRUE(isViewable("Form1")) << "Alt+F4 on the rules hid Form1";
    EXPECT_FALSE(entryIconic()) << "Alt+F4 on the rules minimised the quiz";
    EXPECT_TRUE(waitActive("Form1"));

    desktop().key("alt+F4");
    expectExitsWithZero();
}

// Alt+Tab moves to another program and back, as on any program; an
// activation of the quiz while it is in front leaves it there.
TEST_P(BindingTest, AltTabMovesBetweenProgramsAndLeavesTheQuizShown) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    Child other;
    std::optional<XWindow> otherWindow;
    ASSERT_NO_FATAL_FAILURE(startOtherProgram("xmessage", 40, other, otherWindow));
    desktop().activate(*window("Form1"));
    ASSERT_TRUE(waitActive("Form1"));
    // A person presses Alt+Tab once the quiz is in front, a reaction time
    // later. Until then the focus may still be passing through "Rebus"
    // (mutter, 60 ms on a busy machine).
    std::this_thread::sleep_for(kReactionTime);

    desktop().switchWindows();
    EXPECT_TRUE(waitUntil([&] { return desktop().activeWindow() == otherWindow; })) << "Alt+Tab did not leave the quiz";
    watchQuietly();
    EXPECT_TRUE(isViewable("Form1")) << "Alt+Tab hid the quiz";
    EXPECT_FALSE(entryIconic()) << "Alt+Tab minimised the quiz";

    desktop().switchWindows();
    EXPECT_TRUE(waitActive("Form1")) << "Alt+Tab did not come back to the quiz";

    desktop().requestClose(*window("Form1"));
    expectExitsWithZero();
}

// With two other programs open, Alt+Tab from the quiz goes to the one used
// last, not the one before it, though the quiz came to the front by a click
// of its own, not through "Rebus"; and the next Alt+Tab comes back.
TEST_P(BindingTest, AltTabFromTheQuizReachesTheProgramUsedLast) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    Child first, last;
    std::optional<XWindow> firstWindow, lastWindow;
    ASSERT_NO_FATAL_FAILURE(startOtherProgram("used-first", 40, first, firstWindow));
    ASSERT_NO_FATAL_FAILURE(startOtherProgram("used-last", 340, last, lastWindow));
    for (const XWindow w : {*firstWindow, *lastWindow, *window("Form1")}) {
        desktop().activate(w);
        ASSERT_TRUE(waitUntil([&] { return desktop().activeWindow() == w; }));
    }
    std::this_thread::sleep_for(kReactionTime);

    desktop().switchWindows();
    EXPECT_TRUE(waitUntil([&] { return desktop().activeWindow() == lastWindow; }))
        << "Alt+Tab did not go to the program used last";
    EXPECT_TRUE(isViewable("Form1")) << "Alt+Tab hid the quiz";

    desktop().switchWindows();
    EXPECT_TRUE(waitActive("Form1")) << "Alt+Tab did not come back to the quiz";
}

// `wmctrl -a Rebus` with the quiz in front: an activation that is no click
// on the task bar leaves the quiz where it is. The task bar and wmctrl send
// the window manager the same request; only the click's pointer press tells
// them apart.
TEST_P(BindingTest, ActivationOfTheQuizInFrontLeavesItShown) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_TRUE(waitActive("Form1"));
    desktop().tool({"wmctrl", "-a", "Rebus"});
    watchQuietly();
    EXPECT_TRUE(isViewable("Form1")) << "an activation of the quiz in front hid it";
    EXPECT_FALSE(entryIconic()) << "an activation of the quiz in front minimised it";
}

// A shaded window in front does not stop the entry.
TEST_P(BindingTest, EntryMinimisesAndRestoresWithTheRulesShaded) {
    if (!entryButton(wm())) GTEST_SKIP() << nameOf(wm()) << " has no task bar";
    if (wm() == WindowManager::Mutter) GTEST_SKIP() << "mutter cannot shade a window";
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());
    ASSERT_TRUE(waitActive("Form9"));
    desktop().tool({"wmctrl", "-i", "-r", std::to_string(*window("Form9")), "-b", "add,shaded"});
    ASSERT_TRUE(waitUntil([&] { return infoOf("Form9").hasNetState("_NET_WM_STATE_SHADED"); }));

    minimiseByEntry("Form9");
    expectMinimised("the rules shaded");
    restoreByEntry();
    EXPECT_TRUE(waitViewable("Form1"));
    // openbox opens a shaded window that it activates: the rules, in front
    // before, come back in front and open there. The others keep them shaded.
    if (wm() == WindowManager::Openbox)
        EXPECT_TRUE(waitViewable("Form9"));
    else
        EXPECT_TRUE(waitUntil([&] { return infoOf("Form9").hasNetState("_NET_WM_STATE_SHADED"); }))
            << "the rules came back unshaded";
    expectOneEntry("restored");
}

INSTANTIATE_TEST_SUITE_P(Binding, BindingTest,
                         ::testing::Values(WindowManager::IceWM, WindowManager::Xfwm4, WindowManager::Openbox,
                                           WindowManager::KWin, WindowManager::Mutter, WindowManager::Fluxbox),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace rebus::desktop
