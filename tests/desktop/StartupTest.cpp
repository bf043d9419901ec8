// The run begins with one minimised task-bar entry; its first restore shows
// the main window, later restores show nothing new.
#include <QColor>

#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// True when every pixel of `area` has the same colour: nothing is drawn there.
bool uniform(const QImage& image, const QRect& area) {
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}

const QRect kForm1Area(kForm1.topLeft, kForm1.client);

using StartupTest = QuizDesktopTest;

TEST_F(StartupTest, OnlyTheMinimisedEntryExistsBeforeTheFirstRestore) {
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e) << "no minimised task-bar entry titled Rebus";

    for (XWindow w : desktop().windowsOf(pid())) EXPECT_FALSE(desktop().info(w).viewable) << "window " << w;
    const std::vector<ManagedWindow> listed = taskbarListed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, *e);
    EXPECT_EQ(listed[0].title, "Rebus");
    const WindowInfo info = desktop().info(*e);
    EXPECT_EQ(info.wmState, "Iconic");
    EXPECT_TRUE(info.hasNetState("_NET_WM_STATE_HIDDEN"));

    const QImage shot = desktop().screenshot(artifact("before-first-restore.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(uniform(shot, kForm1Area)) << "something is drawn where Form1 stands";
}

TEST_F(StartupTest, FirstRestoreShowsForm1InFrontBelowItsMenuBar) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const WindowInfo form1 = infoOf("Form1");
    EXPECT_EQ(QPoint(form1.x, form1.y), kForm1.topLeft);
    EXPECT_EQ(form1.width, kForm1.client.width());
    const int menuBar = form1.height - kForm1.client.height();
    EXPECT_GE(menuBar, kMinMenuBarHeight) << "Form1 is " << form1.height << " tall";
    EXPECT_LE(menuBar, kMaxMenuBarHeight) << "Form1 is " << form1.height << " tall";
    EXPECT_EQ(form1.wmState, "Normal");
    EXPECT_FALSE(form1.hasNetState("_NET_WM_STATE_HIDDEN"));
    EXPECT_TRUE(waitActive("Form1"));

    // Still one entry in the task bar: Form1 has none of its own.
    const std::vector<ManagedWindow> listed = taskbarListed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].title, "Rebus");
    EXPECT_EQ(viewableTitles(), std::vector<std::string>{"Form1"});

    const QImage shot = desktop().screenshot(artifact("taskbar-after-first-restore.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(uniform(shot, kForm1Area)) << "nothing is drawn where Form1 stands";
}

TEST_F(StartupTest, LaterRestoresBringBackNoHiddenWindow) {
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e);
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(1));
    ASSERT_TRUE(waitViewable("Form1", false));

    desktop().activate(*e);
    // Hiding Form2 by a close request is handled after the restore; by then
    // the restore has had its effect, if any.
    desktop().requestClose(*window("Form2"));
    ASSERT_TRUE(waitViewable("Form2", false));
    EXPECT_FALSE(isViewable("Form1"));

    // With no window left on the screen, the entry still ends the run.
    desktop().requestClose(*e);
    expectExitsWithZero();
}

TEST_F(StartupTest, MinimisingTheProgramHidesItsWindowsUntilItIsRestored) {
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e);
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(openRules());

    desktop().tool({"xdotool", "windowminimize", std::to_string(*e)});
    EXPECT_TRUE(waitViewable("Form1", false));
    EXPECT_TRUE(waitViewable("Form9", false));

    desktop().activate(*e);
    EXPECT_TRUE(waitViewable("Form1"));
    EXPECT_TRUE(waitViewable("Form9"));
}

}  // namespace
}  // namespace rebus::desktop
