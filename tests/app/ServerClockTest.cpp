// A server time is dated on the local clock by the promptest reading seen
// lately: an event read late (behind a long paint) keeps its own moment.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ServerClock.h"
#include "flow/Timings.h"

namespace rebus {
namespace {

struct Case {
    std::string name;
    std::vector<std::pair<uint32_t, qint64>> readings;  // server time, read at
    uint32_t asked;
    std::optional<qint64> expected;
};

class ServerClockTest : public ::testing::TestWithParam<Case> {};

TEST_P(ServerClockTest, DatesAServerTime) {
    ServerClock clock;
    for (const auto& [server, local] : GetParam().readings) clock.observe(server, local);
    EXPECT_EQ(clock.toLocal(GetParam().asked), GetParam().expected);
    // And back: the local moment is that server time again.
    if (GetParam().expected) EXPECT_EQ(clock.toServer(*GetParam().expected), GetParam().asked);
    else EXPECT_EQ(clock.toServer(0), std::nullopt);
}

constexpr qint64 kKept = timing::kClockAnchorKeptMs;
constexpr uint32_t kLast = 0xFFFF'FFFFu;

INSTANTIATE_TEST_SUITE_P(
    Table, ServerClockTest,
    ::testing::Values(
        Case{"NothingReadYet", {}, 500, std::nullopt},
        Case{"OneReading", {{1000, 50'000}}, 1200, 50'200},
        // A press read 400 ms late, behind a paint, keeps its own moment.
        Case{"ALateReadingLeavesThePromptOne", {{1000, 50'000}, {2000, 51'400}}, 2000, 51'000},
        Case{"APrompterReadingTakesOver", {{1000, 50'030}, {2000, 51'010}}, 2000, 51'010},
        // An old reading gives way to the next, prompt or not.
        // Each second reading is 20 ms later than the first.
        Case{"AnOldReadingGivesWay", {{1000, 50'000}, {1000 + kKept - 19, 50'000 + kKept + 1}}, 1000 + kKept - 19,
             50'000 + kKept + 1},
        Case{"NotYetOld", {{1000, 50'000}, {1000 + kKept - 20, 50'000 + kKept}}, 1000 + kKept - 20,
             50'000 + kKept - 20},
        // The server's clock wraps after 49 days; times either side of it
        // are a moment apart.
        Case{"AcrossTheWrap", {{kLast - 99, 70'000}}, 100, 70'200},
        Case{"BeforeTheAnchor", {{50, 70'000}}, kLast - 49, 69'900},
        Case{"AReadingAfterTheWrap", {{kLast - 99, 70'000}, {400, 70'900}}, 400, 70'500}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
