#include <climits>

#include <gtest/gtest.h>

#include "screens/Scaler.h"

namespace rebus::screens {
namespace {

struct MulDivCase {
    int a, b, c;
    int expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsToNearestWithHalvesAwayFromZero) {
    const MulDivCase& p = GetParam();
    EXPECT_EQ(mulDiv(p.a, p.b, p.c), p.expected) << p.a << " * " << p.b << " / " << p.c;
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest, ::testing::Values(
    MulDivCase{6, 1, 3, 2},                  // exact
    MulDivCase{4, 1, 3, 1},                  // 1.33 down
    MulDivCase{5, 1, 3, 2},                  // 1.67 up
    MulDivCase{5, 1, 2, 3},                  // 2.5: half away from zero
    MulDivCase{3, 1, 2, 2},                  // 1.5
    MulDivCase{-5, 1, 2, -3},                // -2.5
    MulDivCase{5, -1, 2, -3},
    MulDivCase{5, 1, -2, -3},
    MulDivCase{-5, -1, 2, 3},
    MulDivCase{-5, 1, -2, 3},
    MulDivCase{-4, 1, 3, -1},                // -1.33 toward zero
    MulDivCase{-11, 120, 96, -14},           // -13.75
    MulDivCase{-11, 144, 96, -17},           // -16.5
    MulDivCase{0, 7, 3, 0},
    // The product does not fit in 32 bits.
    MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    MulDivCase{2'000'000'000, 3, 4, 1'500'000'000},
    MulDivCase{INT_MIN, 2, 4, INT_MIN / 2},
    MulDivCase{1'000'000'001, 1'000'000'000, 2'000'000'000, 500'000'001},  // 500000000.5
    // The largest product and the smallest divisor.
    MulDivCase{INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    MulDivCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX},                     // 2^62 / (2^31 - 1) > INT_MAX
    MulDivCase{INT_MIN, 1, -1, INT_MAX},                                // 2^31 is one past INT_MAX
    MulDivCase{INT_MIN, -1, 1, INT_MAX},
    MulDivCase{INT_MIN, 1, 1, INT_MIN},                                 // exactly at the bottom edge
    MulDivCase{INT_MIN, INT_MIN, -1, INT_MIN},
    // A quotient beyond an int's range stops at its end.
    MulDivCase{INT_MAX, 2, 1, INT_MAX},
    MulDivCase{INT_MAX, -2, 1, INT_MIN},
    MulDivCase{INT_MAX, INT_MAX, 1, INT_MAX},
    MulDivCase{INT_MAX, INT_MAX, -1, INT_MIN},
    MulDivCase{INT_MAX, 1, INT_MIN, -1},                                // -0.99999…
    MulDivCase{INT_MIN, 1, INT_MIN, 1},
    MulDivCase{INT_MAX, 1, INT_MAX, 1},
    MulDivCase{-3, 1, INT_MIN, 0},
    // No quotient for a zero divisor.
    MulDivCase{5, 7, 0, -1},
    MulDivCase{INT_MIN, INT_MIN, 0, -1}
));

}  // namespace
}  // namespace rebus::screens
