/*
 * Checks the fonts that toQFont makes from a described font: which family really serves a named
 * face, whether it has Cyrillic letters, and how height and style carry over. The substitution
 * tests take their cases from kFontSubstitutes itself, while a separate list of faces guards
 * against a row going missing from that table. Results are mostly read through QFontInfo, which
 * reports the font actually matched and not the one asked for.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "screens/Look.h"

namespace rebus::screens::testing {
namespace {

class FontSubstituteTest : public ::testing::TestWithParam<FontSubstitute> {};

TEST_P(FontSubstituteTest, TheNamedFaceIsServedByItsSubstituteWithCyrillic) {
    const FontSubstitute& s = GetParam();
    for (const FontStyle style : {fsRegular, fsBold}) {
        // One face is asked for with fixed pitch, the others with the default; the family served
        // must match the table in regular and in bold.
        const QFont font = toQFont(Font{.name = s.named, .height = -21, .style = style,
                                        .pitch = s.named == "Engravers MT" ? Pitch::fpFixed : Pitch::fpDefault});
        // The family as fontconfig names it, without the foundry it may add.
        const QString family = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
        EXPECT_EQ(family.toStdString(), std::string(s.served));
        const QFontMetrics metrics(font);
        // Ё and ё lie outside the unbroken run А to я in Unicode, so a font can have the other
        // letters and still lack these two.
        for (const QChar c : QStringLiteral("ЖжЁёЩщЪъЫы"))
            EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString() << " missing from " << s.served;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, FontSubstituteTest, ::testing::ValuesIn(kFontSubstitutes),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "MS Sans Serif" becomes
                             // "MSSansSerif".
                             std::string name(info.param.named);
                             std::erase(name, ' ');
                             return name;
                         });

TEST(FontTest, EveryNamedFaceHasASubstitute) {
    for (const char* face : {"MS Sans Serif", "Cambria", "Arial", "Engravers MT", "Century", "Segoe UI",
                             "Microsoft YaHei", "Times New Roman"}) {
        bool found = false;
        for (const FontSubstitute& s : kFontSubstitutes) found = found || s.named == face;
        EXPECT_TRUE(found) << face;
    }
}

TEST(FontTest, TheDefaultWindowFontMeasuresThirteenForZero) {
    // An empty Font stands for the default here; height() is ascent plus descent, without leading.
    const QFontMetrics metrics(toQFont(Font{}));
    EXPECT_EQ(metrics.height(), 13);
}

TEST(FontTest, StylesBecomeWeightItalicAndUnderline) {
    const QFont plain = toQFont(Font{.name = "Arial", .height = -16});
    const QFont styled = toQFont(Font{.name = "Arial", .height = -16,
                                      .style = FontStyle{.fsBold = true, .fsItalic = true, .fsUnderline = true}});
    // A negative height gives the pixel size with its sign dropped, so -16 becomes 16.
    EXPECT_EQ(plain.pixelSize(), 16);
    EXPECT_EQ(QFontInfo(plain).weight(), QFont::Normal);
    EXPECT_EQ(QFontInfo(styled).weight(), QFont::Bold);
    EXPECT_TRUE(QFontInfo(styled).italic());
    EXPECT_TRUE(styled.underline());
}

}  // namespace
}  // namespace rebus::screens::testing
