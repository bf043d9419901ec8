/*
 * Checks a memo box on a shown form: its background colour, its text, what the program and the
 * user may change in it, and that the mouse wheel leaves it alone. The tests start from one small
 * two-line memo description, vary its colour, font, lines or read-only flag, and build a form from
 * it. Keyboard tests must activate the form and focus the box before sending keys, and they add a
 * button as the next stop in tab order.
 */
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/MemoBox.h"
#include "screens/PushButton.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

ControlDescription memo(bool readOnly, std::optional<Color> color = std::nullopt) {
    return {.kind = K::Memo, .name = "Memo1", .left = 10, .top = 10, .width = 200, .height = 80, .color = color,
            .lines = std::vector<std::string_view>{"Первая", "Вторая"}, .readOnly = readOnly, .tabOrder = 0};
}

ControlDescription nextButton() {
    return {.kind = K::Button, .name = "Button1", .left = 10, .top = 120, .width = 80, .height = 25, .tabOrder = 1};
}

struct ColourCase {
    const char* name;
    bool readOnly;
    std::optional<Color> color;
    Color expected;
};

class MemoColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(MemoColourTest, KeepsItsBackgroundAlsoWhenReadOnly) {
    TestForm form;
    buildAndShow(testWindow({memo(GetParam().readOnly, GetParam().color)}), form);
    MemoBox& box = *form.memo("Memo1");
    const QImage image = render(box);
    // Both samples lie 5 pixels in from the right edge, at (195, 75) and (195, 5) in the 200 by 80
    // box, inside the frame and far from the short words at the left.
    EXPECT_TRUE(sameColor(image.pixel(box.width() - 5, box.height() - 5), rgb(GetParam().expected)));
    EXPECT_TRUE(sameColor(image.pixel(box.width() - 5, 5), rgb(GetParam().expected)));
}

// The default case expects the ordinary window colour, so being read-only must not grey the box by
// itself.
INSTANTIATE_TEST_SUITE_P(Colours, MemoColourTest, ::testing::Values(
    ColourCase{"ReadOnlyMoneyGreen", true, Color::clMoneyGreen, Color::clMoneyGreen},
    ColourCase{"ReadOnlyInactiveCaption", true, Color::clInactiveCaption, Color::clInactiveCaption},
    ColourCase{"ReadOnlyDefault", true, std::nullopt, Color::clWindow},
    ColourCase{"EditableMoneyGreen", false, Color::clMoneyGreen, Color::clMoneyGreen}
), [](const auto& info) { return std::string(info.param.name); });

TEST(MemoTextTest, HoldsItsLinesEachFollowedByALineBreak) {
    TestForm form;
    buildAndShow(testWindow({memo(true)}), form);
    // The break after the last line counts too, so two lines end in an empty third one.
    EXPECT_EQ(form.memo("Memo1")->toPlainText(), "Первая\nВторая\n");
}

TEST(MemoTextTest, ADefaultFontColourDrawsBlack) {
    ControlDescription c = memo(true);
    c.font = FontDescription{.name = "Cambria", .height = -27, .color = Color::clDefault};
    c.parentFont = false;
    TestForm form;
    buildAndShow(testWindow({c}), form);
    const QImage image = render(*form.memo("Memo1"));
    // The inset of 3 keeps dark frame pixels out of the count, so that what is counted comes from
    // the letters.
    EXPECT_GT(countPixels(image, image.rect().adjusted(3, 3, -3, -3), [](QRgb p) { return qGray(p) < 20; }), 10);
}

TEST(ReadOnlyMemoTest, TakesTheProgramsTextButNotTheUsers) {
    TestForm form;
    buildAndShow(testWindow({memo(true), nextButton()}), form);
    activate(form);
    MemoBox& box = *form.memo("Memo1");
    box.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box.hasFocus());

    box.insertAtCaret("Под");
    box.insertAtCaret("сказка");
    // The caret starts at 0 and moves past what is inserted: 3 letters, then 6 more, leave it at
    // 9. Had it stayed in place, the second piece would stand before the first.
    EXPECT_EQ(box.toPlainText(), "ПодсказкаПервая\nВторая\n");
    EXPECT_EQ(box.textCursor().position(), 9);
    EXPECT_FALSE(box.textCursor().hasSelection());

    typeText(&box, QStringLiteral("xyz"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    // Undo counts as a user edit here: it must not take back what the program inserted.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), "ПодсказкаПервая\nВторая\n");

    // The program may replace a selection the user made.
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    // Shift+Home selected from the caret at 9 back to the start of the line, so the insertion
    // replaces exactly those nine letters.
    box.insertAtCaret("!");
    EXPECT_EQ(box.toPlainText(), "!Первая\nВторая\n");
}

TEST(EditableMemoTest, TakesTheUsersTextAndTabMovesTheFocusOn) {
    TestForm form;
    buildAndShow(testWindow({memo(false), nextButton()}), form);
    activate(form);
    MemoBox& box = *form.memo("Memo1");
    box.setFocus(Qt::TabFocusReason);
    // The end of the text is the empty line after the last break, so the typed letters start a
    // line of their own.
    box.moveCursor(QTextCursor::End);
    typeText(&box, QStringLiteral("аб"));
    QTest::keyClick(&box, Qt::Key_Return);
    typeText(&box, QStringLiteral("в"));
    EXPECT_EQ(box.toPlainText(), "Первая\nВторая\nаб\nв");
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(box.toPlainText(), "Первая\nВторая\nаб\nв") << "Tab inserted a character";
    EXPECT_TRUE(form.pushButton("Button1")->hasFocus());
}

// Forty lines in a box that shows a few.
struct WheelCase {
    const char* name;
    bool readOnly;
    Qt::KeyboardModifiers modifiers;
};

class MemoWheelTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(MemoWheelTest, TheWheelNeitherScrollsNorZooms) {
    const WheelCase& p = GetParam();
    std::vector<std::string> numbers;
    for (int i = 0; i < 40; ++i) numbers.push_back("Строка " + std::to_string(i));
    ControlDescription box = memo(p.readOnly);
    // These are views into the strings of `numbers`, which therefore has to stay alive and
    // unchanged while the description is in use.
    box.lines = std::vector<std::string_view>(numbers.begin(), numbers.end());
    TestForm form;
    buildAndShow(testWindow({box}), form);
    MemoBox& memoBox = *form.memo("Memo1");
    // Without a scroll range the wheel could not move anything and the test would pass for no
    // reason.
    ASSERT_GT(memoBox.verticalScrollBar()->maximum(), 0);
    const QFont font = memoBox.font();

    // Up at the top first, where there is nothing to scroll, then down.
    QWidget* target = memoBox.viewport();
    for (const int step : {120, -120, -120}) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // A step of 120 is one notch of an ordinary wheel, positive for up. The event goes to the
        // viewport, the widget under the mouse in a scroll area.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, step), Qt::NoButton, p.modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        // An event left unaccepted would go on to the window behind the box.
        EXPECT_TRUE(wheel.isAccepted()) << "step " << step;
    }
    EXPECT_EQ(memoBox.verticalScrollBar()->value(), 0);
    // Asks the shown text itself as well as the scroll bar, in case the contents moved while the
    // bar stayed at 0.
    EXPECT_EQ(memoBox.cursorForPosition(QPoint(2, 2)).blockNumber(), 0) << "the first line shown";
    EXPECT_EQ(memoBox.font(), font);
    // Zooming with Ctrl would show as a changed font, on the box or on its document, so both are
    // compared with the font saved before the wheel.
    EXPECT_EQ(memoBox.document()->defaultFont(), font);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MemoWheelTest, ::testing::Values(
    WheelCase{"ReadOnly", true, Qt::NoModifier},
    WheelCase{"ReadOnlyWithCtrl", true, Qt::ControlModifier},
    WheelCase{"Editable", false, Qt::NoModifier},
    WheelCase{"EditableWithCtrl", false, Qt::ControlModifier}
), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::screens::testing
