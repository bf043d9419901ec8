// The quiz as a Wayland client of mutter, nested on the test's X screen, with
// real input: mutter activates a window a client asks it to (xdg-activation),
// so a window the quiz brings forward stays where the player put it.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

#include "CompositorOutput.h"
#include "Desktop.h"
#include "Layout.h"
#include "Poll.h"
#include "Spawn.h"
#include "TempFolder.h"

namespace rebus::desktop {
namespace {

constexpr int kWidth = 1280, kHeight = 1024;
// "Закрыть" on the rules, from the top right of their frame as the toolkit
// draws it under Wayland.
constexpr int kRulesCloseFromRight = 64, kRulesCloseFromTop = 50;

class WaylandMutterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop_.ready()) << desktop_.error();
        const std::string error = output_.startCompositor(
            {"dbus-run-session", "--", "mutter", "--wayland", "--nested", "--wayland-display=rebus-test"},
            {"MUTTER_DEBUG_DUMMY_MODE_SPECS=" + std::to_string(kWidth) + "x" + std::to_string(kHeight)});
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override { quiz_.killGroup(); }

    // Moves a window as a player does under mutter: Super held, dragged.
    void drag(QPoint from, QPoint by) {
        desktop_.tool({"xdotool", "mousemove", std::to_string(from.x()), std::to_string(from.y())});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        desktop_.tool({"xdotool", "keydown", "super", "mousedown", "1"});
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = from + by * step / 10;
            desktop_.tool({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y())});
        }
        desktop_.tool({"xdotool", "mouseup", "1", "keyup", "super"});
    }

    Desktop desktop_{Screen{.width = kWidth, .height = kHeight + CompositorOutput::kParking, .windowManager = false}};
    CompositorOutput output_{desktop_, {kWidth, kHeight}, 0, "mutter-wayland"};
    Child quiz_;
};

TEST_F(WaylandMutterTest, Form1BroughtBackAfterTheRulesStaysWhereThePlayerPutIt) {
    const QImage empty = output_.keep(output_.settled(), "empty");
    quiz_ = output_.startQuiz();
    const QImage shown = output_.keep(output_.changedFrom(empty, {700, 700}), "shown");
    const QRect placed = output_.changedWindow(empty, shown);
    ASSERT_GT(placed.width(), 700) << "Form1 did not appear";

    // Placed anew, Form1 would come back where mutter places a new window:
    // where it first came up, not where the player moved it.
    const QPoint by(200, 80);
    drag(placed.center(), by);
    const QImage moved = output_.keep(output_.changedFrom(shown, {700, 700}), "moved");
    const QRect form1 = output_.changedWindow(empty, moved);
    ASSERT_EQ(form1.topLeft(), placed.topLeft() + by) << "the drag did not move Form1";

    output_.pointAndClick(form1.left() + 30, form1.top() + kForm1MenuBar / 2);
    const QImage withMenu = output_.keep(output_.changedFrom(moved, {80, 30}), "menu");
    output_.pointAndClick(form1.left() + 30, form1.top() + kForm1MenuBar + 11);
    const QImage withRules = output_.keep(output_.changedFrom(withMenu, {400, 400}), "rules");
    // "Закрыть" at the rules' top right, below the frame the toolkit draws,
    // clicked once the moment the quiz holds input back from a new window
    // is over. (Form1, no longer active, draws its focused button otherwise:
    // a change of fewer rows and columns than the rules have.)
    const QRect rules = output_.changedWindow(moved, withRules, 300);
    ASSERT_GT(rules.width(), 400) << "the rules did not appear";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    output_.pointAndClick(rules.right() - kRulesCloseFromRight, rules.top() + kRulesCloseFromTop);
    output_.changedFrom(withRules, {400, 400});
    // Past the time a compositor has to activate it before it is mapped anew.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const QImage back = output_.keep(output_.settled(), "back");
    const QRect now = output_.changedWindow(empty, back);
    EXPECT_EQ(now, form1) << "Form1 came back at " << now.x() << ", " << now.y() << " (" << now.width() << " x "
                          << now.height() << "), not at " << form1.x() << ", " << form1.y()
                          << ", or the rules are still there";

    ASSERT_GT(quiz_.pid(), 0);
    const std::optional<int> status = quiz_.terminate(std::chrono::seconds(20));
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace rebus::desktop
