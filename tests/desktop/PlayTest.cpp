// The whole quiz played as a user plays it: a hint, an answer typed and
// accepted on each of the five questions, then the results and the closing
// window. Everything is judged from screenshots: the verdict labels, the
// greyed answer field, the reminder box, the label boxes and the count.
#include <QColor>
#include <climits>
#include <sstream>

#include "Drawn.h"
#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// A text box's inside, within its 2-pixel sunken frame.
QRect inside(const QRect& box) { return box.adjusted(2, 2, -2, -2); }

bool reminderShown(const QImage& client, const QuestionWindow& w) {
    const QRgb colour = w.reminderColour;
    return share(client, inside(kReminder), [colour](QRgb c) { return (c & 0xffffff) == (colour & 0xffffff); }) > 0.6 &&
           count(client, inside(kReminder), kRed) >= 20;
}

bool hintShown(const QImage& client) { return share(client, inside(kHintBox), dark) > 0.02; }

// The verdict "Правильно!" as each window shows it.
std::string rightVerdictFault(const QImage& client, const QuestionWindow& w) {
    const QRect box = w.label3Box();
    std::ostringstream fault;
    // Whole and free on every window: no control covers any of it.
    for (const QRect& control : w.windowedControls())
        if (control.intersects(box)) fault << "a control covers the verdict's box; ";
    if (count(client, box, kGreen) < 20) fault << "no green letters in the box; ";
    fault << boxEdgeFault(client, box, w.colour, w.windowedControls());
    return fault.str();
}

std::string wrongVerdictFault(const QImage& client, const QuestionWindow& w) {
    std::ostringstream fault;
    const QRect box = w.label4Box();
    if (count(client, box, kRed, w.windowedControls()) < 20) fault << "no red letters in the box; ";
    fault << boxEdgeFault(client, box, w.colour, w.windowedControls());
    return fault.str();
}

// The answer field after Accept: its text in clGrayText, none in clHotLight.
bool greyedAnswer(const QImage& client, const QuestionWindow& w) {
    return count(client, w.edit(), kGrayText) >= 10 && count(client, w.edit(), kHotLight) == 0;
}

// The count of right answers on the results window: of the digits drawn
// after the line's words, the one whose letters fall where the window's do.
int shownCount(const QImage& client) {
    const QString& words = kForm7CountWords;
    const QPoint line = kForm7Label1At;
    const int digitLeft = textSize(kForm7Label1Font, words).width();
    int best = -1;
    long fewest = LONG_MAX;
    for (int digit = 0; digit <= 9; ++digit) {
        const QImage drawn = drawnText(kForm7Label1Font, words + QString::number(digit));
        const QRect box = QRect(line + QPoint(digitLeft, 0), QSize(drawn.width() - digitLeft, drawn.height())) &
                          client.rect();
        long differing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                differing += dark(client.pixel(x, y)) != dark(drawn.pixel(QPoint(x, y) - line));
        if (differing < fewest) fewest = differing, best = digit;
    }
    return best;
}

struct Answer {
    const char* typed;
    bool right;
};

struct PlayCase {
    const char* name;
    std::vector<Answer> answers;  // one per question
    int count;                    // of right answers
    // Screenshots kept from this play, by window title.
    std::vector<std::pair<std::string, std::string>> shots;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

const PlayCase kPlays[] = {
    {"Right",
     {{"Лимон", true}, {"Иммунитет", true}, {"Движение", true}, {"Витамины", true}, {"Отдых", true}},
     5,
     {{"Form1", "form1.png"}, {"Form3", "form3.png"}, {"Form4", "form4.png"}, {"Form5", "form5.png"},
      {"Form10", "form10.png"}}},
    // Wrong by a letter's case, all capitals, a Latin "e", a leading and a
    // trailing space: the answers are compared exactly.
    {"Wrong",
     {{"лимон", false}, {"ИММУНИТЕТ", false}, {"Движениe", false}, {" Витамины", false}, {"Отдых ", false}},
     0,
     {{"Form2", "form2.png"}}},
    {"ThreeRight",
     {{"Лимон", true}, {"иммунитет", false}, {"Движение", true}, {"Витамин", false}, {"Отдых", true}},
     3,
     {{"Form7", "form7.png"}}},
};

class PlayTest : public QuizDesktopTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    void keep(const std::string& title) {
        for (const auto& [window, file] : GetParam().shots)
            if (window == title) keepWindowShot(title, file);
    }

    // Label2 ("Ваш ответ:") and, on Form1, the cream title: boxes of their
    // colour exactly the size of their text.
    void checkStandingLabels(const QImage& client, const QuestionWindow& w) {
        EXPECT_EQ(boxEdgeFault(client, w.label2(), w.colour, w.windowedControls()), "") << "Label2";
        if (w.title() == "Form1") {
            const QRect title(QPoint(200, 88), textSize(kForm1Label1Font, kForm1Label1Text));
            EXPECT_EQ(boxEdgeFault(client, title, kCream), "") << "Label1";
        }
    }

    void pressHint(const QuestionWindow& w) {
        clickCentre(w.title(), kHintButton);
        const QImage shot = clientShotWhen(w.title(), hintShown);
        ASSERT_TRUE(hintShown(shot)) << "no hint appeared in Memo1";
    }

    // After Accept the field takes no more typing: try, then press the hint
    // button, and once the hint shows, every key before it has been handled.
    void checkLocked(const QuestionWindow& w, const QImage& answered) {
        clickCentre(w.title(), w.edit());
        type("абв");
        pressHint(w);
        const QImage now = clientShot(w.title());
        EXPECT_EQ(now.copy(w.edit()), answered.copy(w.edit())) << "the answer field changed after Accept";
    }

    void answer(const QuestionWindow& w, const Answer& given) {
        const bool right = given.right;
        const std::string typed = given.typed;
        const QImage fresh = clientShot(w.title());
        checkStandingLabels(fresh, w);
        EXPECT_FALSE(reminderShown(fresh, w)) << "the reminder shows before any typing";

        if (right) {
            ASSERT_NO_FATAL_FAILURE(pressHint(w));
        }
        clickCentre(w.title(), w.edit());
        type(typed);
        const QImage typedShot = clientShotWhen(w.title(), [&](const QImage& c) { return reminderShown(c, w); });
        EXPECT_TRUE(reminderShown(typedShot, w)) << "typing did not show the reminder box";
        EXPECT_GE(count(typedShot, w.edit(), kHotLight), 10) << "the typed answer is not drawn in clHotLight";

        clickCentre(w.title(), w.accept());
        const auto fault = [&](const QImage& c) {
            return right ? rightVerdictFault(c, w) : wrongVerdictFault(c, w);
        };
        const QImage answered = clientShotWhen(w.title(), [&](const QImage& c) { return fault(c).empty(); });
        EXPECT_EQ(fault(answered), "") << (right ? "Label3" : "Label4");
        // The other verdict stays hidden.
        const QRect other = right ? w.label4Box() : w.label3Box();
        EXPECT_EQ(count(answered, other, right ? kRed : kGreen, w.windowedControls()), 0);
        EXPECT_TRUE(greyedAnswer(answered, w)) << "the answer field is not greyed";
        if (!right) {
            ASSERT_NO_FATAL_FAILURE(checkLocked(w, answered));
        }
        keep(w.title());
    }
};

TEST_P(PlayTest, FiveAnswersThenTheResultsAndTheClosingWindow) {
    const PlayCase& play = GetParam();
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const std::vector<QuestionWindow>& windows = questionWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        const QuestionWindow& w = windows[i];
        SCOPED_TRACE(w.title() + " answered \"" + play.answers[i].typed + "\"");
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(goOn(1, int(i)));
        }
        ASSERT_TRUE(waitActive(w.title()));
        ASSERT_NO_FATAL_FAILURE(answer(w, play.answers[i]));
    }
    clickCentre("Form5", kCloseButton);
    ASSERT_TRUE(waitActive("Form7"));
    const QImage results = clientShot("Form7");
    EXPECT_EQ(shownCount(results), play.count) << "the results window's count";
    const QRect line(kForm7Label1At, textSize(kForm7Label1Font, kForm7CountWords + QString::number(play.count)));
    EXPECT_EQ(boxEdgeFault(results, line & results.rect(), kBtnFace), "") << "Label1";
    keep("Form7");
    clickCentre("Form7", kCloseButton);
    ASSERT_TRUE(waitViewable("Form10"));
    ASSERT_TRUE(waitActive("Form10"));
    keep("Form10");
    clickCentre("Form10", kForm10CloseButton);
    expectExitsWithZero();
}

INSTANTIATE_TEST_SUITE_P(Play, PlayTest, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

using PlayHintTest = QuizDesktopTest;

// On Form2 one hint fills one line of Memo1. A second press puts it again
// directly after the first, so the text runs on below the first line.
TEST_F(PlayHintTest, TwoPressesPutTheHintTwice) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(1));
    ASSERT_TRUE(waitActive("Form2"));
    const QRect box = inside(kHintBox);
    const int line = lineHeight(screens::Font{.name = "Cambria", .height = -21});
    const QRect secondLine(box.left(), box.top() + line + 2, box.width(), line - 4);
    const auto textIn = [](const QRect& r) { return [r](const QImage& c) { return share(c, r, dark) > 0.01; }; };

    ASSERT_FALSE(hintShown(clientShot("Form2")));
    clickCentre("Form2", kHintButton);
    const QImage once = clientShotWhen("Form2", hintShown);
    ASSERT_TRUE(hintShown(once));
    EXPECT_FALSE(textIn(secondLine)(once)) << "one hint runs past the first line";

    clickCentre("Form2", kHintButton);
    const QImage twice = clientShotWhen("Form2", textIn(secondLine));
    EXPECT_TRUE(textIn(secondLine)(twice)) << "a second press did not add the hint";
    EXPECT_NE(twice.copy(box), once.copy(box));
}

}  // namespace
}  // namespace rebus::desktop
