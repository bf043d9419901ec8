#include "QuizDesktopTest.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <utility>

#include "MenuBarEntries.h"
#include "flow/Timings.h"
#include "Poll.h"

namespace rebus::desktop {

std::unique_ptr<Desktop> QuizDesktopTest::desktop_;
double QuizDesktopTest::scale_ = 1.0;

std::string QuizDesktopTest::testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

namespace {

QPoint centre(const QRect& r) { return {r.left() + r.width() / 2, r.top() + r.height() / 2}; }

}  // namespace

void QuizDesktopTest::SetUpTestSuite() { startDesktop(Screen{}); }

void QuizDesktopTest::startDesktop(const Screen& screen, double quizScale, WindowManager wm) {
    if (desktop_ && desktop_->windowManager() != wm) desktop_.reset();
    if (!desktop_) desktop_ = std::make_unique<Desktop>(screen, wm);
    scale_ = quizScale > 0 ? quizScale : screen.xftDpi > 0 ? screen.xftDpi / 96.0 : 1.0;
}

void QuizDesktopTest::TearDownTestSuite() { desktop_.reset(); }

QPoint QuizDesktopTest::scaled(QPoint layout) { return {qRound(layout.x() * scale_), qRound(layout.y() * scale_)}; }

void QuizDesktopTest::SetUp() {
    ASSERT_TRUE(desktop_->ready()) << desktop_->error();
    std::filesystem::create_directories(artifact(""));
    runtime_ = std::make_unique<TempFolder>("rebus-quiz");
    const std::string runtime = runtime_->path();
    ASSERT_FALSE(runtime.empty()) << "no runtime folder";
    stderrPath_ = artifact(testName() + ".stderr");
    quiz_ = Child({REBUS_PROGRAM}, desktop_->environment({"XDG_RUNTIME_DIR=" + runtime}),
                  Streams{.out = artifact(testName() + ".stdout"), .err = stderrPath_});
    ASSERT_GT(quiz_.pid(), 0);
}

void QuizDesktopTest::TearDown() {
    quiz_.killGroup();
    static const std::regex trouble("QWidget|QObject|Warning|Critical|Segmentation|Abort");
    const std::string err = stderrText();
    EXPECT_FALSE(std::regex_search(err, trouble)) << "standard error of the quiz:\n" << err;
}

std::string QuizDesktopTest::artifact(const std::string& name) {
    return std::string(DESKTOP_ARTIFACT_DIR) + "/" + name;
}

std::string QuizDesktopTest::stderrText() const {
    std::ifstream in(stderrPath_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<XWindow> QuizDesktopTest::window(const std::string& title) {
    std::optional<XWindow> found;
    waitUntil([&] { return (found = desktop_->windowTitled(pid(), title)).has_value(); });
    return found;
}

WindowInfo QuizDesktopTest::infoOf(const std::string& title) {
    const std::optional<XWindow> w = desktop_->windowTitled(pid(), title);
    return w ? desktop_->info(*w) : WindowInfo{};
}

bool QuizDesktopTest::isViewable(const std::string& title) { return infoOf(title).viewable; }

bool QuizDesktopTest::waitViewable(const std::string& title, bool viewable) {
    return waitUntil([&] { return isViewable(title) == viewable; });
}

bool QuizDesktopTest::waitActive(const std::string& title) {
    return waitUntil([&] {
        const std::optional<XWindow> w = desktop_->windowTitled(pid(), title);
        return w && desktop_->activeWindow() == w;
    });
}

std::optional<XWindow> QuizDesktopTest::entry() {
    std::optional<XWindow> found;
    waitUntil([&] {
        found = desktop_->windowTitled(pid(), "Rebus");
        return found && desktop_->info(*found).wmState == "Iconic";
    });
    return found;
}

void QuizDesktopTest::firstRestore() {
    const std::optional<XWindow> e = entry();
    ASSERT_TRUE(e) << "no minimised task-bar entry titled Rebus";
    // A person restores the quiz once the desktop shows that it waits (its
    // request for attention), a reaction time later. Restored within
    // milliseconds of mutter's minimise, the entry was now and then
    // minimised again at once (1 run in 15 on a busy machine), not traced.
    waitUntil([&] { return desktop_->info(*e).hasNetState("_NET_WM_STATE_DEMANDS_ATTENTION"); });
    std::this_thread::sleep_for(kReactionTime);
    const QImage before = desktop_->screenshot();
    desktop_->activate(*e);
    ASSERT_TRUE(waitViewable("Form1")) << "restoring the entry did not show Form1";
    // The desktop brought it back, and the quiz holds no input back from
    // such a window: it is seen once painted.
    waitPainted("Form1", before);
    seen_ = {"Form1"};
}

int QuizDesktopTest::form1MenuBar(const WindowInfo& form1) {
    const int client = qRound(kForm1.client.height() * scale_);
    // A window manager cuts a window taller than the screen to the screen's
    // height; the bar then keeps the height it has on a larger screen.
    return form1.height > client ? form1.height - client : qRound(kForm1MenuBar * scale_);
}

QPoint QuizDesktopTest::clientOrigin(const std::string& title) {
    const WindowInfo info = infoOf(title);
    EXPECT_TRUE(info.viewable) << title << " is not on the screen";
    const int menuBar = title == kForm1.title ? form1MenuBar(info) : 0;
    return {info.x, info.y + menuBar};
}

void QuizDesktopTest::pauseBeforeClickOn(const std::string& title) {
    // A player's clicks come one at a time: a click that followed the one
    // before within the double-click time (400 ms here), or a little later,
    // would belong to its burst. One on a window that has appeared since the
    // last click comes once the player has seen that window.
    ensureSeen(title);
    pauseAfterLastClick();
    seen_ = viewableTitles();
}

void QuizDesktopTest::ensureSeen(const std::string& title) {
    if (std::find(seen_.begin(), seen_.end(), title) != seen_.end()) return;
    if (!screenAtLastClick_.isNull()) seeNewWindow(title, screenAtLastClick_);
    seen_.push_back(title);
}

namespace {

// Whether a tenth or more of the pixels differ, in a sample of every fourth
// pixel of every fourth row: another window, not a button's pressed look.
bool mostlyNew(const QImage& now, const QImage& old) {
    if (now.size() != old.size()) return true;
    long differing = 0, compared = 0;
    for (int y = 0; y < now.height(); y += 4)
        for (int x = 0; x < now.width(); x += 4, ++compared)
            if (now.pixel(x, y) != old.pixel(x, y)) ++differing;
    return differing * 10 >= compared;
}

}  // namespace

std::chrono::steady_clock::time_point QuizDesktopTest::waitPainted(const std::string& title, const QImage& before) {
    using namespace std::chrono;
    // Past this, a window shown again as it was is taken for painted.
    constexpr milliseconds kLongestPaint{1300};
    const steady_clock::time_point start = steady_clock::now();
    const WindowInfo info = infoOf(title);
    const QRect area = QRect(info.x, info.y, info.width, info.height).intersected(before.rect());
    const QImage old = before.copy(area);
    std::optional<steady_clock::time_point> changedAt;
    QImage last;
    // Painted once the window's pixels are mostly not the old screen's and
    // two looks in a row agree.
    waitUntil(
        [&] {
            const QImage now = desktop_->grab(area);
            if (now.isNull()) return false;
            if (!changedAt && mostlyNew(now, old)) changedAt = steady_clock::now();
            const bool settled = changedAt && now == last;
            last = now;
            return settled;
        },
        kLongestPaint, milliseconds(20));
    return changedAt ? *changedAt : start + kLongestPaint;
}

void QuizDesktopTest::seeNewWindow(const std::string& title, const QImage& before) {
    // The quiz holds input back for a reaction time from the moment its
    // window is painted; it notes that moment a little after the pixels
    // reach the server, later still when the machine is busy.
    constexpr std::chrono::milliseconds kHeldBack{timing::kReactionMs}, kNoteLag{250};
    std::this_thread::sleep_until(waitPainted(title, before) + kHeldBack + kNoteLag);
}

void QuizDesktopTest::pauseAfterLastClick() {
    const auto apart = std::chrono::milliseconds(700);
    const auto since = std::chrono::steady_clock::now() - lastClick_;
    if (since < apart) std::this_thread::sleep_for(apart - since);
}

void QuizDesktopTest::clickNoted(QPoint at) {
    screenAtLastClick_ = desktop_->screenshot();
    desktop_->click(at.x(), at.y());
    lastClick_ = std::chrono::steady_clock::now();
}

void QuizDesktopTest::clickEntryAt(QPoint at) {
    pauseAfterLastClick();
    seen_ = viewableTitles();
    clickNoted(at);
}

void QuizDesktopTest::clickClient(const std::string& title, QPoint point) {
    const QPoint origin = clientOrigin(title);
    pauseBeforeClickOn(title);
    const QPoint at = origin + scaled(point);
    clickNoted(at);
}

void QuizDesktopTest::clickCentre(const std::string& title, const QRect& button) {
    clickClient(title, centre(button));
}

void QuizDesktopTest::goOn(int steps, int from) {
    static const char* const chain[] = {"Form1", "Form1", "Form2", "Form3", "Form4", "Form5"};
    for (int form = from; form < from + steps; ++form) {
        const std::string title = chain[form], next = chain[form + 1];
        // Another window of the quiz may lie over this one: bring it forward
        // as a click on its visible part would.
        const std::optional<XWindow> w = window(title);
        ASSERT_TRUE(w);
        if (desktop_->activeWindow() != w) desktop_->activate(*w);
        ASSERT_TRUE(waitActive(title)) << title << " did not become active";
        clickCentre(title, form == 2 ? kForm2NextButton : kNextButton);
        ASSERT_TRUE(waitViewable(next)) << "\"Далее\" on " << title << " did not show " << next;
    }
}

void QuizDesktopTest::clickMenuBarEntry(int index) {
    const WindowInfo form1 = infoOf("Form1");
    ASSERT_TRUE(form1.viewable);
    const int menuBar = form1MenuBar(form1);
    // The pointer away from the bar, so that no entry is drawn highlighted.
    pointerAway();
    // The bar may not be painted yet when the window has just been mapped,
    // and what shows there until it is (under mutter, a frame's caption) can
    // pass for an entry: the bar counts as painted once two shots in a row
    // find the same entries, the first of them at the bar's left end, where
    // "О программе" stands.
    const QRect bar(form1.x, form1.y, form1.width, menuBar);
    const int firstEntryReach = qRound(50 * scale_);
    std::vector<int> entries, before;
    waitUntil([&] {
        before = std::exchange(entries, menuBarEntryCentres(desktop_->screenshot(), bar));
        return int(entries.size()) > index && entries == before && entries.front() - bar.left() < firstEntryReach;
    });
    ASSERT_GT(int(entries.size()), index) << "menu bar entries found: " << entries.size();
    ASSERT_LT(entries.front() - bar.left(), firstEntryReach) << "the bar's first entry is not at its left end";
    pauseBeforeClickOn("Form1");
    clickNoted({entries[size_t(index)], form1.y + menuBar / 2});
}

void QuizDesktopTest::openRules() {
    ASSERT_TRUE(waitActive("Form1"));
    clickMenuBarEntry(0);  // "О программе"
    // Its drop-down, a window the window manager does not manage, holds
    // "Руководство" alone.
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<ManagedWindow> managed = desktop_->managed();
        for (XWindow w : desktop_->windowsOf(pid())) {
            const bool isManaged =
                std::any_of(managed.begin(), managed.end(), [&](const ManagedWindow& m) { return m.id == w; });
            const WindowInfo info = desktop_->info(w);
            if (!isManaged && info.viewable && info.width > 1) return true;
        }
        return false;
    })) << "the menu of \"О программе\" did not drop down";
    desktop_->key("Down");
    desktop_->key("Return");
    ASSERT_TRUE(waitViewable("Form9")) << "\"Руководство\" did not show Form9";
}

void QuizDesktopTest::openCredits() {
    clickClient("Form3", kHotspot);
    ASSERT_TRUE(waitViewable("Form8")) << "the hotspot did not show Form8";
}

void QuizDesktopTest::type(const std::string& text) {
    desktop_->tool({"xdotool", "type", "--clearmodifiers", "--delay", "40", text});
}

void QuizDesktopTest::pointerAway() {
    // Near the right edge, where no window of the quiz reaches.
    desktop_->tool({"xdotool", "mousemove", std::to_string(desktop_->screen().width - 20), "600"});
}

QImage QuizDesktopTest::clientShot(const std::string& title) {
    ensureSeen(title);
    const QPoint origin = clientOrigin(title);
    const WindowInfo info = infoOf(title);
    const int menuBar = origin.y() - info.y;
    pointerAway();
    return desktop_->screenshot().copy(QRect(origin, QSize(info.width, info.height - menuBar)));
}

QImage QuizDesktopTest::clientShotWhen(const std::string& title, const std::function<bool(const QImage&)>& holds) {
    QImage shot;
    waitUntil([&] { return holds(shot = clientShot(title)); });
    return shot;
}

QRect QuizDesktopTest::windowRect(const std::string& title) {
    const WindowInfo info = infoOf(title);
    QRect r(info.x, info.y, info.width, info.height);
    if (info.frame.size() == 4) r.adjust(-info.frame[0], -info.frame[2], info.frame[1], info.frame[3]);
    return r;
}

void QuizDesktopTest::keepWindowShot(const std::string& title, const std::string& fileName) {
    const char* folder = std::getenv("REBUS_WRITE_SCREENSHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    const QRect r = windowRect(title);
    pointerAway();
    const QImage shot = desktop_->screenshot().copy(r);
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(folder) + "/" + fileName)))
        << "could not write " << fileName << " to " << folder;
}

std::optional<int> QuizDesktopTest::waitExit() { return quiz_.waitExit(std::chrono::seconds(20)); }

void QuizDesktopTest::expectExitsWithZero() {
    const std::optional<int> status = waitExit();
    ASSERT_TRUE(status) << "the quiz is still running";
    ASSERT_TRUE(WIFEXITED(*status)) << "the quiz was ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

std::vector<ManagedWindow> QuizDesktopTest::taskbarListed() {
    std::vector<ManagedWindow> listed;
    for (const ManagedWindow& w : desktop_->managed())
        if (w.pid == pid() && !desktop_->info(w.id).hasNetState("_NET_WM_STATE_SKIP_TASKBAR")) listed.push_back(w);
    return listed;
}

void QuizDesktopTest::expectOneEntry(const std::string& after) {
    // A window manager marks a window it takes on (WM_STATE) and lists it
    // (_NET_CLIENT_LIST) a moment later.
    waitUntil([&] {
        const std::vector<ManagedWindow> managed = desktop_->managed();
        for (XWindow w : desktop_->windowsOf(pid())) {
            const WindowInfo info = desktop_->info(w);
            const bool listed =
                std::any_of(managed.begin(), managed.end(), [&](const ManagedWindow& m) { return m.id == w; });
            if (info.viewable && !info.wmState.empty() && !listed) return false;
        }
        return true;
    });
    // It drops the states of a window the program withdraws, and its
    // listing a moment later (mutter and KWin, up to some hundred
    // milliseconds on a busy machine): an entry that stays is a fault.
    const auto titles = [&] {
        std::string text;
        for (const ManagedWindow& w : taskbarListed()) text += w.title + " ";
        return text;
    };
    waitUntil([&] { return titles() == "Rebus "; }, std::chrono::milliseconds(700));
    EXPECT_EQ(titles(), "Rebus ") << after;
}

std::vector<std::string> QuizDesktopTest::viewableTitles() {
    std::vector<std::string> titles;
    for (const ManagedWindow& w : desktop_->managed())
        if (w.pid == pid() && desktop_->info(w.id).viewable && w.title != "Rebus") titles.push_back(w.title);
    return titles;
}

}  // namespace rebus::desktop
