// The task-bar entry's activation with the quiz in front is a click on its
// button only when it follows a pointer press or release closely, and a
// window switcher's choice (Alt+Tab) when it follows a key closely.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/EntryActivation.h"
#include "app/Timings.h"

namespace rebus {
namespace {

constexpr qint64 kWindow = timing::kClickToActivationMs;

struct Case {
    std::string name;
    EntryActivation activation;
    EntryResponse expected;
};

class EntryActivationTest : public ::testing::TestWithParam<Case> {};

TEST_P(EntryActivationTest, Responds) { EXPECT_EQ(respond(GetParam().activation), GetParam().expected); }

using R = EntryResponse;
INSTANTIATE_TEST_SUITE_P(
    Table, EntryActivationTest,
    ::testing::Values(
        Case{"ClickJustBefore", {true, false, false, true, 12, std::nullopt}, R::MinimiseProgram},
        Case{"ClickAtTheWindowsEnd", {true, false, false, true, kWindow, std::nullopt}, R::MinimiseProgram},
        Case{"PressPastTheWindow", {true, false, false, true, kWindow + 1, std::nullopt}, R::PassOn},
        Case{"PressLongAgo", {true, false, false, true, 60'000, std::nullopt}, R::PassOn},
        Case{"NoPressYet", {true, false, false, true, std::nullopt, std::nullopt}, R::PassOn},
        // The clock went back (a press stamped after the activation was read).
        Case{"PressAfterTheActivation", {true, false, false, true, -5, std::nullopt}, R::PassOn},
        // The window manager's own focus passing is no click, pressed or not.
        Case{"WindowManagersOwnAfterAPress", {true, false, true, true, 12, std::nullopt}, R::PassOn},
        // With the quiz not in front the activation goes on as always.
        Case{"NotInFrontAfterAPress", {false, false, false, true, 12, std::nullopt}, R::PassOn},
        // Without word of presses, every activation in front is a click.
        Case{"PressesNotWatched", {true, false, false, false, std::nullopt, std::nullopt}, R::MinimiseProgram},
        // The window manager minimised one of the windows and passed the focus
        // here: the program goes along, whether pressed or not, whether
        // another window was on its way.
        Case{"WindowMinimizedNoPress", {true, true, false, true, std::nullopt, std::nullopt}, R::MinimiseProgram},
        Case{"WindowMinimizedWhileOwn", {true, true, true, true, 60'000, std::nullopt}, R::MinimiseProgram},
        Case{"WindowMinimizedNotWatched", {true, true, false, false, std::nullopt, std::nullopt}, R::MinimiseProgram},
        Case{"PressesNotWatchedWindowManagersOwn", {true, false, true, false, std::nullopt, std::nullopt}, R::PassOn},
        // Alt+Tab's key release just before: the user leaves the quiz.
        Case{"KeyJustBefore", {true, false, false, true, std::nullopt, 4}, R::LeaveProgram},
        Case{"KeyAtTheWindowsEnd", {true, false, false, true, 60'000, kWindow}, R::LeaveProgram},
        Case{"KeyPastTheWindow", {true, false, false, true, std::nullopt, kWindow + 1}, R::PassOn},
        Case{"KeyAfterTheActivation", {true, false, false, true, std::nullopt, -5}, R::PassOn},
        // A click with a key held (or let go) at the same time is a click.
        Case{"ClickAndKey", {true, false, false, true, 20, 10}, R::MinimiseProgram},
        // A key that closed one of the program's windows (Alt+F4, Escape) or
        // opened one makes no switcher's choice of the focus passed on then.
        Case{"KeyWhileWindowManagersOwn", {true, false, true, true, std::nullopt, 4}, R::PassOn},
        Case{"KeyWindowMinimized", {true, true, false, true, std::nullopt, 4}, R::MinimiseProgram},
        // From another program, Alt+Tab to the entry brings the quiz back.
        Case{"KeyNotInFront", {false, false, false, true, std::nullopt, 4}, R::PassOn}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
