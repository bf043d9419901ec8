// What the pictures show where it matters to their holders, after decoding
// as the program decodes: strips the holders cut are plain white, rebus
// pictures stand on white, the hotspot is a light pixel over dark grey.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PictureFiles.h"

namespace rebus::pictures::test {
namespace {

Decoded decoded(const char* file) { return decodeJpeg(readFile(sourceRoot() / "assets/pictures" / file)); }

struct Strip {
    const char* file;
    int x, y, w, h;  // a part of the picture that must be plain white
};

// The strips their holders cut, and the white ground at the rebus
// pictures' top-left corners.
const Strip kWhiteStrips[] = {
    {"form3-rebus.jpg", 0, 185, 627, 11},
    {"form4-rebus.jpg", 641, 0, 10, 204},
    {"form4-rebus.jpg", 0, 185, 651, 19},
    {"form5-rebus.jpg", 0, 193, 651, 11},
    {"form7-trophy.jpg", 225, 0, 11, 236},
    {"form1-rebus.jpg", 0, 0, 4, 4},
    {"form2-rebus.jpg", 0, 0, 4, 4},
    {"form3-rebus.jpg", 0, 0, 4, 4},
    {"form4-rebus.jpg", 0, 0, 4, 4},
    {"form5-rebus.jpg", 0, 0, 4, 4},
};

void PrintTo(const Strip& e, std::ostream* os) { *os << e.file; }

class WhiteStrip : public ::testing::TestWithParam<Strip> {};

TEST_P(WhiteStrip, IsPlainWhiteAfterDecoding) {
    const Strip& s = GetParam();
    const Decoded d = decoded(s.file);
    ASSERT_GE(d.width, s.x + s.w);
    ASSERT_GE(d.height, s.y + s.h);
    int offenders = 0;
    for (int y = s.y; y < s.y + s.h; ++y)
        for (int x = s.x; x < s.x + s.w; ++x) {
            const std::uint8_t* p = d.at(x, y);
            if (std::min({p[0], p[1], p[2]}) < 254) {
                if (offenders++ < 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is " << int(p[0]) << ","
                                  << int(p[1]) << "," << int(p[2]);
            }
        }
    EXPECT_EQ(offenders, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, WhiteStrip, ::testing::ValuesIn(kWhiteStrips),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.')) + "_at_" +
                                    std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Hotspot, ShowsALightPixelOverDarkGreyBackground) {
    const Decoded hotspot = decoded("form3-hotspot.jpg");
    const std::uint8_t* corner = hotspot.at(0, 0);
    EXPECT_GE(std::min({corner[0], corner[1], corner[2]}), 230);
    // The dot itself is dark, so the picture is not blank.
    const std::uint8_t* dot = hotspot.at(6, 8);
    EXPECT_LE(std::max({dot[0], dot[1], dot[2]}), 90);

    // Form3's hotspot holder at client 32, 680 lies over background pixel
    // (32 + 24, 680 + 56); that pixel and its neighbours are dark grey.
    const Decoded background = decoded("form3-background.jpg");
    for (int y = 736 - 4; y <= 736 + 4; ++y)
        for (int x = 56 - 4; x <= 56 + 4; ++x) {
            const std::uint8_t* p = background.at(x, y);
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            EXPECT_LE(hi, 110) << x << ", " << y;
            EXPECT_GE(lo, 30) << x << ", " << y;
            EXPECT_LE(hi - lo, 20) << x << ", " << y << " is not grey";
        }
}

}  // namespace
}  // namespace rebus::pictures::test
