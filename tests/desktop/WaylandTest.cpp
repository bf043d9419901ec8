// The quiz as a Wayland client of weston, with real input: weston's X11 back
// end shows its output in a window on a private Xvfb, and xdotool drives the
// pointer and keyboard of that display, which weston passes on as its seat's.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "CompositorOutput.h"
#include "Desktop.h"
#include "Layout.h"
#include "Poll.h"
#include "Spawn.h"
#include "TempFolder.h"

namespace rebus::desktop {
namespace {

constexpr int kWidth = 1280, kHeight = 1024;

// Weston's panel, with its clock, across the top of its output.
constexpr int kPanel = 40;

class WaylandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop_.ready()) << desktop_.error();
        // No screen lock, no idle blanking and no on-screen keyboard, which
        // would cover the windows.
        const std::string config = output_.runtime() + "/weston.ini";
        std::ofstream(config) << "[core]\nidle-time=0\n[shell]\nlocking=false\n[input-method]\npath=/bin/true\n";
        const std::string error = output_.startCompositor(
            {"weston", "--config=" + config, "--backend=x11-backend.so", "--socket=rebus-test",
             "--width=" + std::to_string(kWidth), "--height=" + std::to_string(kHeight), "--use-pixman"});
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override { quiz_.killGroup(); }

    void startQuiz() { quiz_ = output_.startQuiz(); }

    Desktop desktop_{Screen{.width = kWidth, .height = kHeight + CompositorOutput::kParking, .windowManager = false}};
    CompositorOutput output_{desktop_, {kWidth, kHeight}, kPanel, "weston"};
    Child quiz_;
};

// The rules minimised through the minimise button of their frame, which the
// toolkit draws itself under Wayland: "Руководство" brings them back, though
// the compositor never says that it minimised them.
TEST_F(WaylandTest, RulesMinimisedThroughTheirFrameComeBackWhenAskedForAgain) {
    const QImage empty = output_.settled();
    startQuiz();
    const QImage withForm1 = output_.changedFrom(empty, {700, 700});
    const QRect form1 = output_.changed(empty, withForm1);
    ASSERT_GT(form1.width(), 700) << "Form1 did not appear";

    // "Руководство", the first item of the first menu, chosen with the
    // pointer: the compositor gives the keyboard to a window some time after
    // the click that activates it, and a key sent before that is lost.
    const auto openRules = [&](const QImage& before) {
        output_.pointAndClick(form1.left() + 30, form1.top() + kForm1MenuBar / 2);
        const QImage withMenu = output_.keep(output_.changedFrom(before, {80, 30}), "menu");
        output_.pointAndClick(form1.left() + 30, form1.top() + kForm1MenuBar + 11);
        return output_.keep(output_.changedFrom(withMenu, {400, 400}), "rules");
    };
    const QImage withRules = openRules(withForm1);
    // The rules lie above Form1; their frame's title bar is the top of the
    // change, its buttons at its right end: close, maximise, minimise.
    const QRect rules = output_.changed(withForm1, withRules);
    ASSERT_GT(rules.width(), 400) << "the rules did not appear";
    QRect titleBar(rules.left(), rules.top(), rules.width(), 20);
    int right = rules.left();
    for (int y = titleBar.top(); y <= titleBar.bottom(); ++y)
        for (int x = titleBar.left(); x <= titleBar.right(); ++x)
            if ((withForm1.pixel(x, y) & 0xffffff) != (withRules.pixel(x, y) & 0xffffff)) right = std::max(right, x);
    // A player's click, not one within the moment after the window appeared
    // that the quiz holds back as meant for the window before.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    output_.pointAndClick(right - 66, rules.top() + 14);
    const QImage minimised = output_.keep(output_.changedFrom(withRules), "minimised");
    // Only Form1 is left, its focused control drawn otherwise at most.
    ASSERT_FALSE(form1.contains(rules)) << "the rules lie within Form1: this test cannot tell them apart";
    EXPECT_TRUE(form1.contains(output_.changed(empty, minimised))) << "the rules are still on the screen";

    // Back, wherever the compositor puts them, at their whole size. (The
    // first change measured may be wider: Form1's default button is drawn
    // otherwise once Form1 is no longer active, and whether it was active
    // again when the rules were minimised depends on the compositor.)
    const QImage again = openRules(minimised);
    const QRect back = output_.changed(minimised, again);
    EXPECT_GE(back.width(), kForm9Outer.width() - 2) << "the rules did not come back";
    EXPECT_GE(back.height(), kForm9Outer.height() - 2) << "the rules did not come back";

    ASSERT_GT(quiz_.pid(), 0);
    const std::optional<int> status = quiz_.terminate(std::chrono::seconds(20));
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace rebus::desktop
