// Which colour space a three-component file's samples are read in.
#include "assets/JpegColorSpace.h"

#include <gtest/gtest.h>

namespace rebus::assets {
namespace {

// One combination of header evidence and the verdict expected from it; the name becomes part of
// the test's name.
struct RuleCase {
    const char* name;
    JpegColorMarkers markers;
    bool rgb;
};

// Component ids as they stand in the frame header. Only the letters R, G, B in that order can
// speak for RGB.
constexpr std::array<int, 3> kYcc{1, 2, 3};
constexpr std::array<int, 3> kRgb{'R', 'G', 'B'};
constexpr std::array<int, 3> kOther{0, 1, 2};

// Most rows set two pieces of evidence against each other to pin their rank: JFIF first, then the
// Adobe transform, then the ids. For example, JFIF with ids R, G, B gives false, while the same
// ids with no marker give true.
const RuleCase kRules[] = {
    {"JfifAloneIsYCbCr", {true, false, 0, kYcc}, false},
    {"JfifOutranksAdobeTransform0", {true, true, 0, kYcc}, false},
    {"JfifOutranksRgbIds", {true, false, 0, kRgb}, false},
    {"AdobeTransform0IsRgb", {false, true, 0, kYcc}, true},
    {"AdobeTransform1IsYCbCr", {false, true, 1, kRgb}, false},
    {"AdobeTransform2IsYCbCr", {false, true, 2, kRgb}, false},
    {"AdobeUnknownTransformIsYCbCr", {false, true, 77, kRgb}, false},
    {"Ids123AreYCbCr", {false, false, 0, kYcc}, false},
    {"IdsRGBAreRgb", {false, false, 0, kRgb}, true},
    {"IdsInOtherOrderAreYCbCr", {false, false, 0, {'B', 'G', 'R'}}, false},
    {"OtherIdsAreYCbCr", {false, false, 0, kOther}, false},
};

class ColourSpaceRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ColourSpaceRule, Decides)
{
    EXPECT_EQ(samplesAreRgb(GetParam().markers), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(Markers, ColourSpaceRule, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::assets
