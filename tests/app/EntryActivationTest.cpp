// The task-bar entry's activation with the quiz in front is a click on its
// button only when it follows a pointer press or release closely.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/EntryActivation.h"

namespace rebus {
namespace {

constexpr qint64 kWindow = kClickToActivationMs;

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
        Case{"ClickJustBefore", {true, false, true, 12}, R::MinimiseProgram},
        Case{"ClickAtTheWindowsEnd", {true, false, true, kWindow}, R::MinimiseProgram},
        Case{"PressPastTheWindow", {true, false, true, kWindow + 1}, R::PassOn},
        Case{"PressLongAgo", {true, false, true, 60'000}, R::PassOn},
        Case{"NoPressYet", {true, false, true, std::nullopt}, R::PassOn},
        // The clock went back (a press stamped after the activation was read).
        Case{"PressAfterTheActivation", {true, false, true, -5}, R::PassOn},
        // The window manager's own focus passing is no click, pressed or not.
        Case{"WindowManagersOwnAfterAPress", {true, true, true, 12}, R::PassOn},
        // With the quiz not in front the activation goes on as always.
        Case{"NotInFrontAfterAPress", {false, false, true, 12}, R::PassOn},
        // Without word of presses, every activation in front is a click.
        Case{"PressesNotWatched", {true, false, false, std::nullopt}, R::MinimiseProgram},
        Case{"PressesNotWatchedWindowManagersOwn", {true, true, false, std::nullopt}, R::PassOn}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
