/*
 * Tests the one-line edit field through a real window: its height, when it raises OnChange, how it
 * treats selection and focus, how it looks when disabled, and what it keeps of long or unprintable
 * input. Most tests share a fixture with a button and an edit whose change handler is counted, and
 * drive the field by keys, mouse, clipboard or input method events. Focus and shortcuts need an
 * active window, so the fixture activates it first, and the tests then give the field the focus
 * themselves. Colours and selection are judged from rendered pixels.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <functional>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/EditField.h"
#include "screens/PushButton.h"
#include "screens/ToolkitTexts.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// No font means that the description leaves the font out and keeps parentFont at its default.
struct HeightCase {
    const char* name;
    std::optional<FontDescription> font;
};

class EditHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(EditHeightTest, TakesTheLineHeightOfItsFontPlusEight) {
    ControlDescription edit{.kind = K::Edit, .name = "Edit1", .left = 12, .top = 30, .width = 150, .height = 40};
    if (GetParam().font) {
        edit.font = GetParam().font;
        edit.parentFont = false;
    }
    TestForm form;
    buildAndShow(testWindow({edit}), form);
    const EditField& field = *form.edit("Edit1");
    // The described height of 40 is not used: a font with a line height of 20 gives a field of 28.
    // The metrics come from the field's own font, so the test also holds on a machine that puts
    // another font in place of Cambria.
    EXPECT_EQ(field.geometry(), QRect(12, 30, 150, QFontMetrics(field.font()).height() + 8));
}

INSTANTIATE_TEST_SUITE_P(Fonts, EditHeightTest, ::testing::Values(
    HeightCase{"WindowFont", std::nullopt},
    HeightCase{"Cambria27", FontDescription{.name = "Cambria", .height = -27, .color = Color::clHotLight}},
    HeightCase{"TimesNewRoman40", FontDescription{.name = "Times New Roman", .height = -40}}
), [](const auto& info) { return std::string(info.param.name); });

// Button1 first in tab order, then Edit1 with a change handler.
class EditFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        buildAndShow(testWindow({
            {.kind = K::Button, .name = "Button1", .left = 10, .top = 10, .width = 80, .height = 25, .caption = "OK",
             .tabOrder = 0},
            {.kind = K::Edit, .name = "Edit1", .left = 10, .top = 50, .width = 200, .height = 21,
             .color = Color::clMoneyGreen, .tabOrder = 1, .onChange = "Edit1Change"},
        }), form);
        // Without an active window the setFocus calls in the tests would not give the field the
        // focus.
        activate(form);
        edit = form.edit("Edit1");
    }
    int changes() const { return form.calls("Edit1Change"); }

    // The handler name must equal the onChange of Edit1, since changes() counts the calls under
    // it. The pointer below leads to a control of this form and is null until SetUp has run.
    TestForm form{"Edit1Change"};
    EditField* edit = nullptr;
};

TEST_F(EditFieldTest, EveryChangeOfTheTextRaisesOnChangeAndNothingElseDoes) {
    EXPECT_EQ(changes(), 0) << "building raised OnChange";
    edit->setFocus(Qt::TabFocusReason);
    typeText(edit, QStringLiteral("аб"));
    EXPECT_EQ(changes(), 2);
    // The caret goes from 2 to 1, and Shift+Home then selects the first letter. That letter is
    // what gets copied below.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(changes(), 2) << "caret movement and selection change nothing";
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // End drops the selection, so Backspace takes the last letter only. Without it the selected
    // first letter would go instead.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "а");
    EXPECT_EQ(changes(), 3);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "аа");
    EXPECT_EQ(changes(), 4);
    // Undo changes the text and so counts like any other edit. The cut further down removes the
    // whole text in one step and counts once.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "а");
    EXPECT_EQ(changes(), 5);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(changes(), 6);
}

TEST_F(EditFieldTest, SelectsAllWhenFocusedByKeyboardButNotByMouse) {
    edit->setFocus(Qt::TabFocusReason);
    // The text is typed after the field has the focus, so the selection checked below can only
    // come from returning with Tab. Tab goes from the edit round to the button and from there
    // back.
    typeText(edit, QStringLiteral("слово"));
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(form.pushButton("Button1")->hasFocus());
    QTest::keyClick(form.pushButton("Button1"), Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "слово");

    QTest::mouseClick(form.pushButton("Button1"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(form.pushButton("Button1")->hasFocus());
    // Five pixels from the right edge of a field 200 wide is well past the short word, so the
    // click only places the caret.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 5, edit->height() / 2));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "");
}

TEST_F(EditFieldTest, DisabledKeepsTextAndBackgroundAndGreysTheText) {
    edit->setFocus(Qt::TabFocusReason);
    typeText(edit, QStringLiteral("ЖЖЖЖ"));
    // Three pixels are taken off each side to keep the frame out of the search, which leaves text
    // and background.
    const QRect inside = edit->rect().adjusted(3, 3, -3, -3);
    // qGray runs from 0 for black to 255 for white, so the least value found belongs to the text
    // as long as it is darker than the background.
    auto darkest = [&](const QImage& image) {
        int least = 255;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    EXPECT_LT(darkest(render(*edit)), 40) << "enabled text is in the font colour";

    edit->setEnabled(false);
    EXPECT_EQ(edit->text(), "ЖЖЖЖ");
    const QImage image = render(*edit);
    // This point near the right edge lies beyond the four letters, so it shows the bare
    // background, which must keep its colour.
    EXPECT_TRUE(sameColor(image.pixel(edit->width() - 5, edit->height() / 2), rgb(Color::clMoneyGreen)));
    EXPECT_NEAR(darkest(image), qGray(rgb(Color::clGrayText).rgb()), 12);
    // Four letters were typed, so four calls: disabling the field must not raise OnChange.
    EXPECT_EQ(changes(), 4);
}

// Qt's own line input stops at 32,767 characters; this one has no limit.
struct LongTextCase {
    const char* name;
    std::function<void(EditField&, const QString&)> enter;
};

// The fixture is not parameterized itself, so the parameter interface is added beside it to give
// these tests both the window and GetParam.
class EditLengthTest : public EditFieldTest, public ::testing::WithParamInterface<LongTextCase> {};

TEST_P(EditLengthTest, KeepsFortyThousandCharactersWhole) {
    QString text(40000, u'ж');
    // The last letter differs from all the others, so a text whose end was lost or moved does not
    // compare equal.
    text[39999] = u'я';
    edit->setFocus(Qt::TabFocusReason);
    GetParam().enter(*edit, text);
    EXPECT_EQ(edit->text().size(), 40000);
    EXPECT_EQ(edit->text(), text);
}

INSTANTIATE_TEST_SUITE_P(Ways, EditLengthTest, ::testing::Values(
    LongTextCase{"Inserted", [](EditField& e, const QString& text) { e.insert(text); }},
    LongTextCase{"Pasted", [](EditField& e, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    }},
    LongTextCase{"TypedAtTheEnd", [](EditField& e, const QString& text) {
        // Only the last ten characters are typed, which keeps the test quick. They still arrive
        // when the field is far past 32,767, where a limit on typing would refuse them.
        e.insert(text.left(39990));
        typeText(&e, text.mid(39990));
    }}
), [](const auto& info) { return std::string(info.param.name); });

// What a one-line field cannot show is dropped however it comes in; the
// caret stays after the last character that came in.
struct ControlCharCase {
    const char* name;
    const char16_t* before;  // the text already there, caret at its end
    const char16_t* entered;
    const char16_t* after;
};

struct EntryWay {
    const char* name;
    std::function<void(EditField&, const QString&)> enter;
};

// Both ways hand over the whole text in a single step, which is why the test can demand exactly
// one OnChange per entry.
const EntryWay kEntryWays[] = {
    {"Pasted", [](EditField& e, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    }},
    {"TypedThroughAnInputMethod", [](EditField& e, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&e, &commit);
    }},
};

// Characters are dropped, not replaced by spaces: the second row loses a tab and two pairs of
// carriage return and line feed, five characters, and its two halves close up. The fourth row has
// controls above the ordinary ASCII range of 0 to 31, namely 7F and 85. Ordinary spaces stay, even
// at the ends.
const ControlCharCase kControlCharCases[] = {
    {"TrailingLineBreak", u"", u"Лимон\n", u"Лимон"},
    {"WindowsLineBreakAndTab", u"", u"\tЛи\r\nмон\r\n", u"Лимон"},
    {"UnicodeLineAndParagraphSeparators", u"Ли", u"\u2028мо\u2029н", u"Лимон"},
    {"OtherControls", u"", u"\u0001Ли\u007fмон\u0085", u"Лимон"},
    {"SpacesAndCaseStay", u"", u" лИмон \n", u" лИмон "},
};

class EditControlCharTest
    : public EditFieldTest,
      public ::testing::WithParamInterface<std::tuple<EntryWay, ControlCharCase>> {};

TEST_P(EditControlCharTest, DropsWhatOneLineCannotShow) {
    const auto& [way, c] = GetParam();
    edit->setFocus(Qt::TabFocusReason);
    edit->insert(QString::fromUtf16(c.before));
    // Counted after the text already there has gone in, because that insertion can raise OnChange
    // itself.
    const int changesBefore = changes();
    way.enter(*edit, QString::fromUtf16(c.entered));
    EXPECT_EQ(edit->text(), QString::fromUtf16(c.after));
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    // Dropping characters is part of the same entry. If the field first took the raw text and then
    // reported the corrected one as well, this would read two.
    EXPECT_EQ(changes(), changesBefore + 1) << "one entry, one OnChange";
}

// Combine pairs each way with each case, 2 * 5 = 10 tests, with names such as
// Pasted_TrailingLineBreak.
INSTANTIATE_TEST_SUITE_P(Cases, EditControlCharTest,
    ::testing::Combine(::testing::ValuesIn(kEntryWays), ::testing::ValuesIn(kControlCharCases)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The caret stays between the same characters when something before it goes.
TEST_F(EditFieldTest, PastedInTheMiddleTheCaretStaysAfterThePaste) {
    edit->setFocus(Qt::TabFocusReason);
    edit->insert(QStringLiteral("Лн"));
    // The caret stands between the two letters. Of the five characters pasted the two line breaks
    // go, so it must end at 1 + 3 = 4; counting the raw paste would put it at 6, past the end of
    // the text.
    edit->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("\nимо\n"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("Лимон"));
    EXPECT_EQ(edit->cursorPosition(), 4);
}

// The toolkit's own menu speaks the program's language, whatever the desktop's.
TEST_F(EditFieldTest, ContextMenuIsInRussian) {
    QTranslator* russian = installToolkitTexts();
    ASSERT_NE(russian, nullptr) << "Qt's Russian translations (qt6-translations-l10n) are missing";
    // The entries get their texts while the menu is created, so the translator has to be installed
    // before this line and can go right after it. Removing it keeps the Russian texts out of later
    // tests. The caller owns the menu.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QCoreApplication::removeTranslator(russian);
    delete russian;

    QStringList entries;
    // An entry can carry its shortcut after a tab, and the Latin letters of Ctrl+V would fail the
    // check below, so only the part before the tab is kept. The ampersand that marks the access
    // key goes too, or the exact match at the end would miss.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0).remove(u'&');
    ASSERT_FALSE(entries.isEmpty());
    for (const QString& entry : entries) {
        EXPECT_TRUE(entry.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")))) << entry.toStdString();
        EXPECT_FALSE(entry.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << entry.toStdString();
    }
    EXPECT_TRUE(entries.contains(QStringLiteral("Вставить"))) << entries.join(u',').toStdString();
}

TEST_F(EditFieldTest, ShowsItsSelectionOnlyWhileItHasTheFocus) {
    edit->setFocus(Qt::TabFocusReason);
    typeText(edit, QStringLiteral("ЖЖЖЖ"));
    edit->selectAll();
    const QColor highlight = edit->palette().color(QPalette::Active, QPalette::Highlight);
    auto highlighted = [&](QRgb p) { return sameColor(p, highlight); };
    const QImage focused = render(*edit);
    // This shows that the highlight colour can be found at all; without it, the count of 0 further
    // down would prove nothing.
    ASSERT_GT(countPixels(focused, focused.rect(), highlighted), 20) << "no selection shown while focused";

    // Another window takes the activation and with it the focus.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is settled with the window system through the event loop, so the test has to wait
    // before it can rely on the focus being gone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "ЖЖЖЖ") << "the field keeps its selection";
    const QImage inactive = render(*edit);
    EXPECT_EQ(countPixels(inactive, inactive.rect(), highlighted), 0);
    // The count above looks for one colour only. Comparing with the field after deselect also
    // catches a selection drawn in some other colour.
    edit->deselect();
    EXPECT_EQ(inactive, render(*edit)) << "drawn unlike the same text without a selection";
}

}  // namespace
}  // namespace rebus::screens::testing
