// The nine windows as a screen reader's objects: what each is called, what
// it holds in reading order, how the answer field is named, and what is
// announced when a verdict appears.
#include <QAccessible>
#include <QAbstractButton>
#include <QLineEdit>
#include <vector>

#include "BuiltWindows.h"
#include "screens/Accessibility.h"
#include "screens/EditField.h"
#include "screens/Label.h"
#include "screens/MemoBox.h"
#include "screens/forms/QuestionForm.h"

namespace rebus::screens::testing {
namespace {

// Building the windows installs what a screen reader sees of them.
class Accessibility : public BuiltWindows {
protected:
    static QAccessibleInterface* of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
};

struct Spoken {
    QAccessible::Role role;
    QString name;
    bool operator==(const Spoken&) const = default;
};

void PrintTo(const Spoken& s, std::ostream* os) { *os << int(s.role) << " \"" << s.name.toStdString() << "\""; }

// The client area's children that are not widgets: drawn labels and pictures.
std::vector<Spoken> drawnChildren(QAccessibleInterface* area) {
    std::vector<Spoken> out;
    for (int i = 0; i < area->childCount(); ++i)
        if (QAccessibleInterface* c = area->child(i); c && !c->object()) out.push_back({c->role(), c->text(QAccessible::Name)});
    return out;
}

TEST_F(Accessibility, WindowsAreFramesNamedByWhatTheyAreWithTheirCaptionsAsDesigned) {
    const struct {
        WindowId id;
        const char* name;
    } cases[] = {
        {WindowId::Form1, "Вопрос 1 из 5"}, {WindowId::Form2, "Вопрос 2 из 5"}, {WindowId::Form3, "Вопрос 3 из 5"},
        {WindowId::Form4, "Вопрос 4 из 5"}, {WindowId::Form5, "Вопрос 5 из 5"}, {WindowId::Form7, "Результаты"},
        {WindowId::Form8, "Об авторах"},    {WindowId::Form9, "Правила"},        {WindowId::Form10, "Спасибо за участие"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.id)));
        QAccessibleInterface* window = of(&form(c.id));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(utf8(window->text(QAccessible::Name)), c.name);
        EXPECT_EQ(utf8(form(c.id).windowTitle()), std::string(nameOf(c.id)));
    }
}

TEST_F(Accessibility, ClientAreasReadTheirLabelsAndTheRebusButNoBackgroundOrHotspot) {
    const QString heading = QStringLiteral("Разгадайте ребус: З=М");
    for (WindowId id : {WindowId::Form1, WindowId::Form3}) {
        SCOPED_TRACE(std::string(nameOf(id)));
        QAccessibleInterface* area = of(form(id).clientArea());
        ASSERT_NE(area, nullptr);
        // In reading order: the heading above the rebus, then the answer's
        // label; the verdicts are hidden, so not there.
        std::vector<Spoken> expected;
        if (id == WindowId::Form1) expected.push_back({QAccessible::StaticText, heading});
        expected.insert(expected.end(), {{QAccessible::Graphic, QStringLiteral("Ребус")},
                                         {QAccessible::StaticText, QStringLiteral("Ваш ответ:")}});
        EXPECT_EQ(drawnChildren(area), expected);
        // The hint button comes after the rebus and before the answer field.
        std::vector<QString> names;
        for (int i = 0; i < area->childCount(); ++i) names.push_back(area->child(i)->text(QAccessible::Name));
        const auto at = [&](const char* name) {
            return std::find(names.begin(), names.end(), QString::fromUtf8(name)) - names.begin();
        };
        EXPECT_LT(at("Ребус"), at("Подсказка"));
        EXPECT_LT(at("Подсказка"), at("Ваш ответ:"));

        // Every child is found again at its own index, and names its parent:
        // a reader walks the tree both ways.
        for (int i = 0; i < area->childCount(); ++i) {
            QAccessibleInterface* child = area->child(i);
            ASSERT_NE(child, nullptr) << "child " << i;
            EXPECT_EQ(area->indexOfChild(child), i) << utf8(child->text(QAccessible::Name));
            EXPECT_EQ(child->parent(), area) << utf8(child->text(QAccessible::Name));
        }
        for (int i = 0; i < area->childCount(); ++i)
            if (area->child(i)->role() == QAccessible::Graphic) {
                EXPECT_GT(area->child(i)->text(QAccessible::Description).size(), 40) << "the rebus has no words";
            }
    }
}

TEST_F(Accessibility, ButtonsAreNamedByTheirCaptionsWithoutPaddingSpaces) {
    const struct {
        WindowId id;
        const char* control;
        const char* name;
    } cases[] = {
        {WindowId::Form1, "BitBtn1", "Подсказка"}, {WindowId::Form1, "BitBtn3", "Принять"},
        {WindowId::Form1, "BitBtn2", "Далее"},     {WindowId::Form2, "Button1", "Закрыть"},
        {WindowId::Form8, "BitBtn1", "Вернуться"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.id)) + "." + c.control);
        auto* button = dynamic_cast<QAbstractButton*>(form(c.id).windowed(c.control));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(utf8(of(button)->text(QAccessible::Name)), c.name);
        EXPECT_EQ(of(button)->role(), QAccessible::Button);
    }
}

TEST_F(Accessibility, TheAnswerFieldIsLabelledAndTakesNoTextOnceLocked) {
    Form& form2 = form(WindowId::Form2);
    EditField* field = form2.edit("Edit1");
    QAccessibleInterface* edit = of(field);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->role(), QAccessible::EditableText);
    EXPECT_EQ(utf8(edit->text(QAccessible::Name)), "Ваш ответ:");

    const auto labels = edit->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    QAccessibleInterface* label = labels.front().first;
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(utf8(label->text(QAccessible::Name)), "Ваш ответ:");
    const auto named = label->relations(QAccessible::Labelled);
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named.front().first, edit);

    QAccessibleEditableTextInterface* writing = edit->editableTextInterface();
    QAccessibleTextInterface* reading = edit->textInterface();
    ASSERT_NE(writing, nullptr);
    ASSERT_NE(reading, nullptr);
    writing->insertText(0, QStringLiteral("Имму"));
    writing->insertText(4, QStringLiteral("нитет"));
    EXPECT_EQ(utf8(field->text()), "Иммунитет");
    EXPECT_EQ(utf8(reading->text(0, reading->characterCount())), "Иммунитет");
    EXPECT_TRUE(edit->state().editable);

    field->setEnabled(false);  // as an accepted answer locks it
    writing->replaceText(0, reading->characterCount(), QStringLiteral("Другое"));
    writing->deleteText(0, 3);
    edit->setText(QAccessible::Value, QStringLiteral("Другое"));
    EXPECT_EQ(utf8(field->text()), "Иммунитет") << "a locked answer was changed";
    EXPECT_TRUE(edit->state().disabled);
    EXPECT_FALSE(edit->state().editable);
}

// What is announced is heard through the desktop's accessibility bus, which
// the off-screen platform lacks: the AT-SPI and Orca tests listen for it.
TEST_F(Accessibility, AHiddenControlIsOutOfTheTreeUntilItAppears) {
    Form& form1 = form(WindowId::Form1);
    QAccessibleInterface* area = of(form1.clientArea());
    const auto find = [&](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < area->childCount(); ++i)
            if (area->child(i)->text(QAccessible::Name) == name) return area->child(i);
        return nullptr;
    };
    const QString right = QStringLiteral("Правильно!");
    const QString reminder = QStringLiteral("Напоминание");
    form1.show();
    EXPECT_EQ(find(right), nullptr) << "a hidden verdict is read";
    EXPECT_EQ(find(reminder), nullptr) << "a hidden reminder is read";

    form1.label("Label3")->setVisible(true);
    form1.memo("Memo2")->setVisible(true);
    QAccessibleInterface* verdict = find(right);
    ASSERT_NE(verdict, nullptr);
    EXPECT_FALSE(verdict->state().invisible);
    EXPECT_EQ(area->indexOfChild(verdict), area->indexOfChild(find(right)));
    EXPECT_EQ(area->childAt(verdict->rect().center().x(), verdict->rect().center().y()), verdict);
    EXPECT_NE(find(reminder), nullptr);

    form1.label("Label3")->setVisible(false);
    form1.memo("Memo2")->setVisible(false);
    form1.hide();
    EXPECT_EQ(find(right), nullptr);
    EXPECT_EQ(find(reminder), nullptr);
}

// A window's description is what it shows in words, read as it appears: the
// heading and the rebus, the trophy and the count, or the closing picture;
// never the field's label, nor a heading that only repeats the window's name.
TEST_F(Accessibility, AWindowIsDescribedByWhatItShows) {
    const auto description = [&](WindowId id) { return of(&form(id))->text(QAccessible::Description); };
    const QString rebus1 = of(form(WindowId::Form1).clientArea())->child(1)->text(QAccessible::Description);
    EXPECT_EQ(description(WindowId::Form1), QStringLiteral("Разгадайте ребус: З=М. Ребус. ") + rebus1);
    EXPECT_TRUE(description(WindowId::Form3).startsWith(QStringLiteral("Ребус. Слева направо:")));
    EXPECT_FALSE(description(WindowId::Form3).contains(QStringLiteral("Ваш ответ")));
    EXPECT_TRUE(description(WindowId::Form10).startsWith(QStringLiteral("Спасибо за участие! Радуга")));
    EXPECT_EQ(description(WindowId::Form7),
              QStringLiteral("Кубок. Золотая фигурка с кубком над головой. У вас правильных ответов 0"));
}

// Back on an answered question, the verdict is said once: with the focused
// "Принять", which carries it, and not with the window as well; with the
// window where the focus stands elsewhere.
TEST_F(Accessibility, AVerdictIsSaidOnceAsTheWindowComesBack) {
    auto& form1 = static_cast<QuestionForm&>(form(WindowId::Form1));
    const auto description = [&] { return of(&form1)->text(QAccessible::Description); };
    const QString right = QStringLiteral("Правильно!");
    form1.show();
    form1.showRightVerdict();
    QWidget* accept = form1.windowed("BitBtn3");
    EXPECT_EQ(accept->accessibleDescription(), right);
    accept->setFocus();
    ASSERT_EQ(form1.focusWidget(), accept);
    EXPECT_FALSE(description().contains(right)) << description().toStdString();
    EXPECT_TRUE(description().startsWith(QStringLiteral("Разгадайте ребус: З=М. Ребус.")));
    form1.windowed("BitBtn1")->setFocus();
    EXPECT_TRUE(description().contains(right)) << description().toStdString();

    form1.label("Label3")->setVisible(false);
    accept->setAccessibleDescription({});
    form1.hide();
}

// Once typing has shown the reminder, the answer field carries it whole, to
// be read each time the field takes the focus; before, it carries nothing.
TEST_F(Accessibility, TheAnswerFieldCarriesTheReminderOnceShown) {
    auto& form3 = static_cast<QuestionForm&>(form(WindowId::Form3));
    QAccessibleInterface* field = of(form3.windowed("Edit1"));
    EXPECT_EQ(field->text(QAccessible::Description), QString());
    form3.showReminder();
    EXPECT_EQ(field->text(QAccessible::Description), form3.memo("Memo2")->toPlainText().simplified());
    EXPECT_TRUE(field->text(QAccessible::Description).startsWith(QStringLiteral("Удостоверьтесь")));
    form3.memo("Memo2")->setVisible(false);
    form3.windowed("Edit1")->setAccessibleDescription({});
}

// The hint box reads a whole paragraph as its line, wherever its width
// wraps it, so that the whole hint is read when the box takes the focus.
TEST_F(Accessibility, TheHintBoxReadsAParagraphAsALine) {
    Form& form1 = form(WindowId::Form1);
    MemoBox* box = form1.memo("Memo1");
    box->clear();
    const QString hint = QStringLiteral("Этот продукт содержит большое количество витамина С.");
    box->insertAtCaret(hint);
    QAccessibleTextInterface* text = of(box)->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), hint);
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), hint);
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(of(box)->state().readOnly);
    EXPECT_EQ(of(box)->childCount(), 0);
    box->clear();
}

// A reader splits what it reads by the runs of text attributes: each text
// box reports one run over its whole text, from any offset in it, so that
// the hint is read to its last letter.
TEST_F(Accessibility, TextBoxesReportOneAttributeRunOverTheWholeText) {
    Form& form2 = form(WindowId::Form2);
    MemoBox* hintBox = form2.memo("Memo1");
    hintBox->clear();
    hintBox->insertAtCaret(QStringLiteral("Устойчивость организма к заболеваниям"));
    form2.edit("Edit1")->setText(QStringLiteral("Иммунитет"));
    for (QWidget* box : {static_cast<QWidget*>(hintBox), static_cast<QWidget*>(form2.edit("Edit1"))}) {
        QAccessibleTextInterface* text = of(box)->textInterface();
        ASSERT_NE(text, nullptr);
        const int count = text->characterCount();
        for (const int offset : {0, count / 2, count - 1, count}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, count)) << "at " << offset;
        }
        int start = 0, end = 0;
        text->attributes(count + 1, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(-1, -1)) << "past the end";
    }
    hintBox->clear();
    form2.edit("Edit1")->clear();
}

}  // namespace
}  // namespace rebus::screens::testing
