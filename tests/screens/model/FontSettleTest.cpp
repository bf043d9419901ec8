/*
 * Checks that settle turns a partly filled FontDescription into a complete Font, keeping the given
 * fields and supplying defaults for the rest.
 */
#include <gtest/gtest.h>

#include "screens/Font.h"

namespace rebus::screens {
namespace {

TEST(FontSettleTest, FieldsLeftOutTakeTheFontDefaults) {
    const Font f = settle(FontDescription{.name = "Arial"});
    // Every field is spelled out here, which pins the default values themselves.
    EXPECT_EQ(f, (Font{.name = "Arial", .height = -11, .color = Color::clWindowText, .style = fsRegular,
                       .charset = Charset::DEFAULT_CHARSET, .pitch = Pitch::fpDefault}));
}

TEST(FontSettleTest, GivenFieldsAreKept) {
    const FontDescription d{.name = "Engravers MT", .height = -20, .color = Color::clRed, .style = fsBoldItalic,
                            .pitch = Pitch::fpFixed};
    const Font f = settle(d);
    EXPECT_EQ(f.name, "Engravers MT");
    EXPECT_EQ(f.height, -20);
    EXPECT_EQ(f.color, Color::clRed);
    EXPECT_EQ(f.style, fsBoldItalic);
    EXPECT_EQ(f.pitch, Pitch::fpFixed);
}

TEST(FontSettleTest, AnEmptyDescriptionIsTheDefaultFont) {
    // Only name and height are given on the right; the remaining fields come from Font's own
    // initializers.
    EXPECT_EQ(settle(FontDescription{}), (Font{.name = "MS Sans Serif", .height = -11}));
}

}  // namespace
}  // namespace rebus::screens
