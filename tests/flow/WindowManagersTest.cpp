// A window manager is known by the name it gives itself, with whatever it
// adds after it; one not known gets the plainest traits.
#include <gtest/gtest.h>

#include <string>

#include "flow/WindowManagers.h"

namespace rebus {
namespace {

struct Case {
    std::string given;
    std::string_view known;
    std::optional<FocusRoute> route;
    bool keepsMinimised;
};

class WindowManagersTest : public ::testing::TestWithParam<Case> {};

TEST_P(WindowManagersTest, KnowsItByItsName) {
    const WindowManagerTraits traits = traitsOf(GetParam().given);
    EXPECT_EQ(traits.name, GetParam().known);
    EXPECT_EQ(traits.focusRoute, GetParam().route);
    EXPECT_EQ(traits.keepsMinimised, GetParam().keepsMinimised);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowManagersTest,
    ::testing::Values(Case{"IceWM 3.3.1 (Linux/x86_64)", "IceWM", std::nullopt, true},
                      Case{"Xfwm4", "Xfwm4", FocusRoute::Server, true},
                      Case{"Openbox", "Openbox", FocusRoute::Server, true},
                      Case{"Mutter", "Mutter", FocusRoute::WindowManager, true},
                      Case{"i3", "i3", std::nullopt, false},
                      Case{"Mutter 44 (beta)", "Mutter", FocusRoute::WindowManager, true},
                      // Not the same name: a prefix is no match.
                      Case{"Muffin", "", std::nullopt, true}, Case{"i3bar", "", std::nullopt, true},
                      Case{"", "", std::nullopt, true}));

}  // namespace
}  // namespace rebus
