#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Desktop.h"
#include "Layout.h"
#include "Spawn.h"
#include "TempFolder.h"

namespace rebus::desktop {

// One display with a window manager per test suite, a fresh quiz per test.
// The quiz is killed after every test and its standard error is checked for
// toolkit warnings and crashes.
// A desktop resolution as a type, for suites run at several scales.
template <int Dpi>
struct AtDpi {
    static constexpr int dpi = Dpi;
};

class QuizDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // For suites on another screen: the display they share, and the factor
    // by which the quiz is scaled: the desktop's (its Xft.dpi over 96), or
    // quizScale where the screen is too small for the quiz at that.
    // A display already running under another window manager is replaced.
    static void startDesktop(const Screen& screen, double quizScale = 0, WindowManager wm = WindowManager::IceWM);
    static double scale() { return scale_; }
    // A point in a window's layout, in the screen pixels it covers.
    static QPoint scaled(QPoint layout);
    void SetUp() override;
    void TearDown() override;

    static Desktop& desktop() { return *desktop_; }
    long pid() const { return quiz_.pid(); }

    // The window of the quiz with this title, once it exists.
    std::optional<XWindow> window(const std::string& title);
    WindowInfo infoOf(const std::string& title);
    bool waitViewable(const std::string& title, bool viewable = true);
    bool waitActive(const std::string& title);
    bool isViewable(const std::string& title);
    // The task-bar entry, once the window manager shows it as minimised.
    std::optional<XWindow> entry();

    // Restores the task-bar entry for the first time and waits for Form1.
    void firstRestore();
    // How long a person takes to act on what the screen shows.
    static constexpr std::chrono::milliseconds kReactionTime{500};
    // How long a check that nothing more happens watches. A wrong reaction
    // (a second window, the quiz minimised or hidden) follows its cause
    // within one round of the program's event loop and a paint; 1 s leaves
    // room for a busy machine.
    static constexpr std::chrono::milliseconds kQuietTime{1000};
    // Watches for kQuietTime.
    static void watchQuietly() { std::this_thread::sleep_for(kQuietTime); }
    // The height of Form1's menu bar on the screen.
    static int form1MenuBar(const WindowInfo& form1);
    // Screen position of a window's client area (below Form1's menu bar).
    QPoint clientOrigin(const std::string& title);
    void clickClient(const std::string& title, QPoint point);
    void clickCentre(const std::string& title, const QRect& button);
    // A click on the task bar's entry (at `at` on the screen), as far apart
    // from the last click as a player's.
    void clickEntryAt(QPoint at);
    // Waits as a player would before a click on the window.
    void pauseBeforeClickOn(const std::string& title);
    void pauseAfterLastClick();
    // Clicks at `at`, noting when and the screen as it was, for the pauses.
    void clickNoted(QPoint at);
    // Sees `title` first where it has appeared since the last click.
    void ensureSeen(const std::string& title);
    // Waits until `title`, just shown by an input of the test, is painted on
    // the screen and a player's reaction time has passed: the quiz takes no
    // press or key on such a window sooner. `before`: the screen as it was
    // when that input was sent (a window shown again as it looked then is
    // given the longest a paint has been seen to take).
    void seeNewWindow(const std::string& title, const QImage& before);
    // Waits until `title` is painted on the screen, its pixels no longer
    // those of `before`; when it was painted (at the latest, the longest a
    // paint has been seen to take).
    std::chrono::steady_clock::time_point waitPainted(const std::string& title, const QImage& before);
    // "Далее" `steps` times from question `from`; waits for each next window.
    void goOn(int steps, int from = 1);
    // Opens "Руководство" from Form1's menu and waits for Form9.
    void openRules();
    // Clicks a top-level entry of Form1's menu bar, counted from the left.
    void clickMenuBarEntry(int index);
    // Clicks the hotspot of Form3 and waits for Form8.
    void openCredits();

    // Types text, Cyrillic letters included, into the focused control.
    void type(const std::string& text);
    // The pointer off every window of the quiz, so that nothing is hovered.
    void pointerAway();
    // A screenshot of the client area alone, in client coordinates.
    QImage clientShot(const std::string& title);
    // Polls client screenshots until `holds` is true of one; the last taken.
    QImage clientShotWhen(const std::string& title, const std::function<bool(const QImage&)>& holds);
    // The window on the screen, with its frame and menu bar where it has them.
    QRect windowRect(const std::string& title);
    // Writes a screenshot of the window to the folder named by
    // REBUS_WRITE_SCREENSHOTS, when that is set, as `fileName`.
    void keepWindowShot(const std::string& title, const std::string& fileName);

    // Waits for the quiz to end; its exit status, if it ended.
    std::optional<int> waitExit();
    void expectExitsWithZero();
    bool running() { return quiz_.running(); }

    // Managed windows of the quiz that the task bar lists (no SKIP_TASKBAR).
    std::vector<ManagedWindow> taskbarListed();
    // Expects "Rebus" alone in the task bar, once the window manager lists
    // every window of the quiz that it has taken on.
    void expectOneEntry(const std::string& after);
    std::vector<std::string> viewableTitles();

    // A file in the build tree where screenshots are kept.
    static std::string artifact(const std::string& name);
    // The running test's suite and name, fit for a file name.
    static std::string testName();
    std::string stderrText() const;

private:
    static std::unique_ptr<Desktop> desktop_;
    static double scale_;
    Child quiz_;
    std::unique_ptr<TempFolder> runtime_;
    std::string stderrPath_;
    std::chrono::steady_clock::time_point lastClick_{};
    // Windows on the screen at the last click, and those seen since.
    std::vector<std::string> seen_;
    QImage screenAtLastClick_;
};

}  // namespace rebus::desktop
