// The focus notices of a request of the program's own are told by its
// sequence number, and none after them: a guard left by a focus-in that never
// came takes no later notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/OwnFocusNotices.h"

namespace rebus {
namespace {

struct Notice {
    uint32_t sequence;
    bool focusIn;
    bool claimed;
};

struct Case {
    std::string name;
    std::optional<uint32_t> expected;  // the request's number, if any
    std::vector<Notice> notices;
};

class OwnFocusNoticesTest : public ::testing::TestWithParam<Case> {};

TEST_P(OwnFocusNoticesTest, ClaimsOnlyTheRequestsOwn) {
    OwnFocusNotices own;
    if (GetParam().expected) own.expect(*GetParam().expected);
    for (const Notice& n : GetParam().notices) {
        SCOPED_TRACE(testing::Message() << "notice " << n.sequence << (n.focusIn ? " in" : " out"));
        EXPECT_EQ(own.claims(n.sequence, n.focusIn), n.claimed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnFocusNoticesTest,
    ::testing::Values(
        Case{"NothingExpected", std::nullopt, {{7, true, false}}},
        Case{"OutThenInThenNoMore", 40, {{40, false, true}, {40, true, true}, {40, true, false}}},
        Case{"AnEarlierRequestsNoticesAreNotOurs", 40, {{39, false, false}, {40, true, true}}},
        // The focus-in never came: the next request's notice ends the wait,
        // and a notice from another client stamped with the old number later
        // on (no request of ours since) is not taken either.
        Case{"ALaterRequestEndsAWaitThatNeverEnded", 40, {{40, false, true}, {41, false, false}, {40, true, false}}},
        Case{"AcrossTheWrap", 0xFFFF'FFFFu, {{0, true, false}, {0xFFFF'FFFFu, true, false}}},
        Case{"BeforeTheWrap", 0xFFFF'FFFFu, {{0xFFFF'FFFEu, false, false}, {0xFFFF'FFFFu, true, true}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
