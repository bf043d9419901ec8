// What the nine built windows hold, read back from their controls: the texts
// of the text boxes, the captions of buttons, menu items, labels and windows,
// and the fonts of the controls. Every table covers every control of its kind
// in the nine windows, so a control left out or added shows as well.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <algorithm>

#include "BuiltWindows.h"
#include "screens/EditField.h"
#include "screens/GlyphButton.h"
#include "screens/Label.h"
#include "screens/Look.h"
#include "screens/MemoBox.h"
#include "screens/PushButton.h"

namespace rebus::screens::testing {
namespace {

using W = WindowId;

// There is no Form6 in the sequence. Whatever loops over this list checks these windows and no
// others, so a window must be added here before its controls are compared with the tables.
constexpr W kNine[] = {W::Form1, W::Form2, W::Form3, W::Form4, W::Form5, W::Form7, W::Form8, W::Form9, W::Form10};
// The windows that share a set of control names. The tests generate their common rows from this
// list and handle the differences with conditions on the window.
constexpr W kQuestions[] = {W::Form1, W::Form2, W::Form3, W::Form4, W::Form5};

QString u(const char* s) { return QString::fromUtf8(s); }

// Each line followed by a line break, as a text box holds its lines.
QString linesText(const std::vector<QString>& lines) {
    QString text;
    // The break follows the last line too, so n lines make n + 1 paragraphs: the three reminder
    // lines give 4. An empty list gives an empty text, which is still one paragraph.
    for (const QString& line : lines) text += line + u'\n';
    return text;
}

// The controls of one kind in a window are exactly those a table names.
void expectSameControls(W window, std::vector<std::string> built, std::vector<std::string> table) {
    // The built names come in creation order and the table's in the order its rows were written,
    // so both are sorted first. The vectors are copies, so the callers' lists stay as they were.
    // Duplicates are kept: a control listed twice in a table fails just as a missing one does.
    std::sort(built.begin(), built.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(built, table) << nameOf(window);
}

// The tests here share one set of windows and only read from it, so they can run in any order. A
// test that typed, clicked or changed the count would break this for those after it.
class ReadBack : public BuiltWindows {
protected:
    // T is given by the caller and selects controls by dynamic_cast, so a base class gathers all
    // its derived kinds. Row is deduced and needs only the members window and control.
    template <class T, class Row>
    static void expectEveryControlListed(const std::vector<Row>& rows) {
        // Going through all the windows, not just those with rows, also catches a control where
        // none belongs: a text box in Form10 would be compared with an empty list and fail.
        for (W w : kNine) {
            std::vector<std::string> listed;
            for (const Row& r : rows)
                if (r.window == w) listed.push_back(r.control);
            expectSameControls(w, namesOf<T>(w), listed);
        }
    }
};

// ---------------------------------------------------------------- text boxes

TEST_F(ReadBack, TextBoxesHoldTheirLinesEachFollowedByALineBreak) {
    // Spaces at the ends of lines are part of the expected text here and in the texts below, so an
    // editor that trims them inside the literals breaks the test.
    const QString reminder = linesText({
        u("Удостоверьтесь в правильности написания ответа: проверьте "),
        u("орфографию, слова должны быть написаны с большой буквы, на "),
        u("русской раскладке и без пробелов."),
    });
    // The empty middle line adds only its own line break, so these three lines make 4 paragraphs.
    const QString credits = linesText({
        u("Сделано специально для Ливарден"),
        u(""),
        u("Программист Кавелдо"),
    });
    // Fifteen lines, hence the 16 paragraphs in the table below. The long runs of spaces are
    // written as counts because their length could not be read off a literal.
    const QString rules = linesText({
        u("1. Вам потребуется разгадать "),
        u("зашифрованное слово."),
        u("2. Вы можете воспользоваться "),
        u("подсказкой, для этого просто нажмите "),
        u("на кнопку ПОДСКАЗКА "),
        u("3.Обязательно отгаданное слово "),
        u("необходимо написать в специальное "),
        u("поле на русской раскладке, с большой "),
        u("буквы и без пробелов, и нажать на "),
        u("кнопку ПРИНЯТЬ."),
        u("3. Для продолжения нажать "),
        u("ПРИНЯТЬ и ДАЛЕЕ.") + QString(29, u' '),
        QString(4, u' '),
        QString(38, u' '),
        u("Желаем удачи!"),
    });

    struct Row {
        W window;
        std::string control;
        QString text;
        int lines;  // paragraphs of the document, the empty one after the last break included
    };
    std::vector<Row> rows;
    for (W w : kQuestions) {
        rows.push_back({w, "Memo1", QString(), 1});  // the hint box starts empty
        rows.push_back({w, "Memo2", reminder, 4});
    }
    rows.push_back({W::Form8, "Memo1", credits, 4});
    rows.push_back({W::Form9, "Memo1", rules, 16});

    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(nameOf(r.window)) + "." + r.control);
        MemoBox* memo = form(r.window).memo(r.control);
        // An assertion, since the pointer is used next. It ends the whole test, so later rows and
        // the closing check for unlisted controls do not run after it fails.
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->toPlainText(), r.text);
        // Counted separately because toPlainText returns the same line break for a new paragraph
        // and for a soft break inside one.
        EXPECT_EQ(memo->document()->blockCount(), r.lines);
    }
    // The loop proves that each row matches a control; this proves the reverse, that no text box
    // lacks a row.
    expectEveryControlListed<MemoBox>(rows);
}

// ------------------------------------------------------------------ captions

TEST_F(ReadBack, ButtonsShowTheirCaptionsAsWritten) {
    // Selects the accessor a row is looked up with, so a button of the right name but the wrong
    // kind does not pass.
    enum Kind { Glyph, Push };
    struct Row {
        W window;
        std::string control;
        Kind kind;
        QString caption;
    };
    std::vector<Row> rows;
    // Form5 has no BitBtn2 and Form1 no Button1. That makes 3 buttons in Form1, 4 in each of Form2
    // to Form4 and 3 in Form5: 18 rows, and 22 with the four below.
    for (W w : kQuestions) {
        rows.push_back({w, "BitBtn1", Glyph, u("Подсказка ")});
        rows.push_back({w, "BitBtn3", Glyph, u("Принять ")});
        if (w != W::Form5) rows.push_back({w, "BitBtn2", Glyph, u("Далее")});
        if (w != W::Form1) rows.push_back({w, "Button1", Push, u("Закрыть")});
    }
    rows.push_back({W::Form7, "Button1", Push, u("Закрыть")});
    rows.push_back({W::Form8, "BitBtn1", Glyph, u("Вернуться ")});
    rows.push_back({W::Form9, "BitBtn1", Glyph, u("Закрыть")});
    rows.push_back({W::Form10, "Button1", Push, u("Закрыть")});

    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(nameOf(r.window)) + "." + r.control);
        // The two accessors return different pointer types, and the conditional operator needs a
        // common one, so the first is cast to the shared base and the second converts to it.
        QAbstractButton* button = r.kind == Glyph ? static_cast<QAbstractButton*>(form(r.window).glyphButton(r.control))
                                                  : form(r.window).pushButton(r.control);
        ASSERT_NE(button, nullptr) << "not a " << (r.kind == Glyph ? "glyph" : "push") << " button";
        EXPECT_EQ(button->text(), r.caption);
    }
    // Asking for the base class gathers both kinds in one pass, along with any other sort of
    // button that might turn up.
    expectEveryControlListed<QAbstractButton>(rows);
}

TEST_F(ReadBack, OnlyTheMainWindowHasAMenuWithItsItemsInOrder) {
    // Each entry of the bar with the items of its drop-down; none for an
    // item that stands on the bar itself.
    using Bar = std::vector<std::pair<std::string, std::vector<std::string>>>;
    const Bar mainMenu{{"О программе", {"Руководство"}}, {"Выход", {}}};
    for (W w : kNine) {
        SCOPED_TRACE(nameOf(w));
        QMenuBar* bar = form(w).menuBar();
        if (w != W::Form1) {
            EXPECT_EQ(bar, nullptr);
            continue;
        }
        ASSERT_NE(bar, nullptr);
        Bar built;
        for (QAction* entry : bar->actions()) {
            std::vector<std::string> items;
            // An entry without a drop-down leaves the list empty, which is how the expected table
            // writes it.
            if (QMenu* drop = entry->menu())
                for (QAction* item : drop->actions()) items.push_back(utf8(item->text()));
            built.emplace_back(utf8(entry->text()), items);
        }
        // Compared without sorting, unlike the control names, because the order of the entries and
        // of their items is part of what is checked.
        EXPECT_EQ(built, mainMenu);
        // The named items are those entries.
        const std::pair<const char*, const char*> named[] = {{"N1", "О программе"}, {"N2", "Руководство"}, {"N3", "Выход"}};
        for (const auto& [name, caption] : named) {
            QAction* item = form(w).menuItem(name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(utf8(item->text()), caption) << name;
        }
        // The comparison above cannot tell an entry with no drop-down from one whose drop-down is
        // empty, since both give an empty list. This settles it for the entry that stands on the
        // bar itself.
        EXPECT_EQ(form(w).menuItem("N3")->menu(), nullptr);
    }
}

TEST_F(ReadBack, LabelsShowTheirCaptionsAsWritten) {
    struct Row {
        W window;
        std::string control;
        QString caption;
    };
    // Label4 names the right answer of its own question, so it needs a row for each window.
    // Comparison is exact, including the leading space in Form1 and the lower-case word in Form4
    // and Form5.
    std::vector<Row> rows{
        {W::Form1, "Label1", u(" Разгадайте ребус: З=М")},
        {W::Form1, "Label4", u("Неверно! Правильный ответ- Лимон")},
        {W::Form2, "Label4", u("Неверно! Правильный ответ- Иммунитет")},
        {W::Form3, "Label4", u("Неверно! Правильный ответ- Движение")},
        {W::Form4, "Label4", u("Неверно! правильный ответ- Витамины")},
        {W::Form5, "Label4", u("Неверно! правильный ответ- Отдых")},
        // The count line, composed while the window is created, when no
        // answer has been counted yet.
        {W::Form7, "Label1", u("У вас правильных ответов 0")},
        {W::Form7, "Label2", u("Результаты:")},
        {W::Form9, "Label1", u("Правила")},
        {W::Form9, "Label2", u("Ливарден")},
    };
    for (W w : kQuestions) {
        rows.push_back({w, "Label2", u("Ваш ответ:")});
        rows.push_back({w, "Label3", u("Правильно!")});
    }

    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(nameOf(r.window)) + "." + r.control);
        Label* label = form(r.window).label(r.control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->caption(), r.caption);
    }
    // Form8 and Form10 have no row, so this also demands that they hold no label.
    expectEveryControlListed<Label>(rows);
}

TEST_F(ReadBack, WindowsCarryTheirCaptions) {
    // Shown only by the framed windows, but every window has its own.
    const std::pair<W, const char*> rows[] = {
        {W::Form1, "Form1"}, {W::Form2, "Form2"}, {W::Form3, "Form3"}, {W::Form4, "Form4"},  {W::Form5, "Form5"},
        {W::Form7, "Form7"}, {W::Form8, "Form8"}, {W::Form9, "Form9"}, {W::Form10, "Form10"},
    };
    for (const auto& [window, caption] : rows) EXPECT_EQ(form(window).windowTitle(), u(caption)) << nameOf(window);
}

// --------------------------------------------------------------------- fonts

struct FontRow {
    W window;
    std::string control;
    // The face as the design names it; the test passes it through servedFace before comparing.
    const char* face;
    int height;  // negative: the em in pixels
    // Compared for text boxes, edit fields and glyph buttons only. Rows for labels and push
    // buttons carry a colour that the loop does not read.
    Color color;
    FontStyle style = {};
    bool fixedPitch = false;
};

constexpr FontStyle kBold{.fsBold = true};
constexpr FontStyle kBoldItalic{.fsBold = true, .fsItalic = true};
constexpr FontStyle kBoldUnderline{.fsBold = true, .fsUnderline = true};

QString servedFace(std::string_view named) {
    // The first matching entry wins, and a face without an entry is served under its own name.
    // Sizes are passed along because a string_view need not end in a null character.
    for (const FontSubstitute& s : kFontSubstitutes)
        if (s.named == named) return QString::fromUtf8(s.served.data(), qsizetype(s.served.size()));
    return QString::fromUtf8(named.data(), qsizetype(named.size()));
}

TEST_F(ReadBack, ControlsHaveTheirFonts) {
    const auto windowFont = [](W w, const char* control) {
        return FontRow{w, control, "MS Sans Serif", -11, Color::clWindowText};
    };
    const auto closeButton = [](W w) {
        // The empty braces stand for the plain style, so that the last value reaches fixedPitch.
        return FontRow{w, "Button1", "Engravers MT", -20, Color::clRed, {}, true};
    };
    std::vector<FontRow> rows{
        {W::Form1, "Label1", "MS Sans Serif", -32, Color::clGreen},
        {W::Form2, "Memo1", "Cambria", -21, Color::clWindowText},
        {W::Form7, "Label1", "Century", -33, Color::clWindowText, kBold},
        {W::Form7, "Label2", "Segoe UI", -40, Color::clOlive, kBoldUnderline},
        closeButton(W::Form7),
        windowFont(W::Form8, "Memo1"),
        windowFont(W::Form8, "BitBtn1"),
        {W::Form9, "Label1", "MS Sans Serif", -32, Color::clWindowText},
        {W::Form9, "Label2", "Microsoft YaHei", -21, Color::clCaptionText},
        {W::Form9, "Memo1", "Times New Roman", -27, Color::clWindowText},
        windowFont(W::Form9, "BitBtn1"),
        closeButton(W::Form10),
    };
    for (W w : kQuestions) {
        rows.push_back({w, "Label2", "Cambria", -21, Color::clWindowText});
        rows.push_back({w, "Label3", "MS Sans Serif", -33, Color::clGreen, kBold});
        rows.push_back({w, "Label4", "MS Sans Serif", -33, Color::clRed, kBold});
        rows.push_back({w, "BitBtn1", "Cambria", -27, Color::clWindowText});
        // Form2's hint box has its own row above, with a smaller font and another colour. A second
        // row for it here would fail both the font comparison and the final name check.
        if (w != W::Form2) rows.push_back({w, "Memo1", "Cambria", -27, Color::clDefault});
        rows.push_back({w, "Edit1", "Cambria", -27, Color::clHotLight});
        rows.push_back({w, "BitBtn3", "MS Sans Serif", -21, Color::clWindowText});
        if (w != W::Form5) rows.push_back(windowFont(w, "BitBtn2"));
        rows.push_back({w, "Memo2", "Arial", -16, Color::clRed, kBoldItalic});
        if (w != W::Form1) rows.push_back(closeButton(w));
    }

    for (const FontRow& r : rows) {
        SCOPED_TRACE(std::string(nameOf(r.window)) + "." + r.control);
        const Form& f = form(r.window);
        // A name may belong to a child widget or to a drawn label, so both are looked up. Past the
        // assertion, a null windowed means that label is set.
        QWidget* windowed = f.windowed(r.control);
        Label* label = f.label(r.control);
        ASSERT_TRUE(windowed || label);
        const QFont font = windowed ? windowed->font() : label->font();
        // QFont reports the family that was asked for, not the one the system matched, so the
        // result does not depend on the fonts installed.
        EXPECT_EQ(font.family(), servedFace(r.face));
        // A row's -27 must read back as 27 pixels. A font set in points would report -1 here and
        // fail.
        EXPECT_EQ(font.pixelSize(), -r.height);
        EXPECT_EQ(font.weight(), r.style.fsBold ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(font.italic(), r.style.fsItalic);
        EXPECT_EQ(font.underline(), r.style.fsUnderline);
        EXPECT_EQ(font.fixedPitch(), r.fixedPitch);

        // The font colour, where the control keeps it: text boxes, edit
        // fields and glyph buttons draw in it; a push button always draws in
        // the button-text colour.
        const auto drawnIn = [windowed](QPalette::ColorRole role) {
            // Reads the active group, as other groups may hold different colours. Called only
            // after a cast of windowed has succeeded, so the pointer is not null here.
            return windowed->palette().color(QPalette::Active, role).name();
        };
        // For a label windowed is null, each cast then yields null, and no branch is taken.
        if (dynamic_cast<MemoBox*>(windowed) || dynamic_cast<EditField*>(windowed)) {
            EXPECT_EQ(drawnIn(QPalette::Text), toQColor(r.color).name());
        } else if (dynamic_cast<GlyphButton*>(windowed)) {
            EXPECT_EQ(drawnIn(QPalette::ButtonText), toQColor(r.color).name());
        } else if (dynamic_cast<PushButton*>(windowed)) {
            EXPECT_EQ(drawnIn(QPalette::ButtonText), toQColor(Color::clBtnText).name());
        }
    }
    // Fonts cover labels and child widgets together, which no single class would select, so the
    // built list is put together by hand. Form1 gives 4 labels and 6 widgets, matching its 10
    // rows. Drawn controls other than labels are left out.
    for (W w : kNine) {
        std::vector<std::string> listed, built = namesOf<Label>(w);
        for (QWidget* c : windowedControls(w)) built.push_back(utf8(c->objectName()));
        for (const FontRow& r : rows)
            if (r.window == w) listed.push_back(r.control);
        expectSameControls(w, built, listed);
    }
}

}  // namespace
}  // namespace rebus::screens::testing
