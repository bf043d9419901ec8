/*
 * Keeps its own record of how the quiz should stand and compares the session with it. check()
 * first takes in newly judged questions, working out verdict and count from the text in the field,
 * then tests the flags, the count, each question's controls and the windows, returning the first
 * mismatch or an empty string. It learns from changes between calls, so it has to run after every
 * event: answers judged between two calls are scored in question order.
 */
#include "tests/monkey/QuizModel.h"

#include <QSet>

#include "quiz/CountLine.h"
#include "quiz/QuestionSpec.h"
#include "screens/EditField.h"
#include "screens/Label.h"
#include "screens/MemoBox.h"

namespace rebus::monkey {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

screens::Form& formOf(screens::Windows& windows, int q)
{
    return windows[*windowNamed(quiz::kQuestions[std::size_t(q)].window)];
}

}  // namespace

QuizModel::QuizModel(screens::Windows& windows, const WindowFlow& flow) : windows_(windows), flow_(flow) {}

std::string QuizModel::check()
{
    const quiz::Score& score = quiz::processScore();
    for (int q = 0; q < quiz::kQuestionCount; ++q) {
        if (!score.judged[std::size_t(q)] || judged_[std::size_t(q)]) continue;
        // Judged by the last event: the scoring rule applies once, to the text
        // the field holds now.
        const quiz::QuestionSpec& question = quiz::kQuestions[std::size_t(q)];
        const QString text = formOf(windows_, q).edit("Edit1")->text();
        judged_[std::size_t(q)] = true;
        locked_[std::size_t(q)] = text;
        right_[std::size_t(q)] = text == qs(question.answer);
        // Set replaces the count, the other rule adds to it: from 3, a right answer gives 1 under
        // Set and 4 otherwise, a wrong one 0 or 3.
        if (question.rule == quiz::ScoringRule::Set)
            count_ = right_[std::size_t(q)] ? 1 : 0;
        else
            count_ += right_[std::size_t(q)] ? 1 : 0;
    }
    // The loop above has copied each new mark, so a difference left here can only be a mark that
    // was taken back.
    for (int q = 0; q < quiz::kQuestionCount; ++q)
        if (!score.judged[std::size_t(q)] && judged_[std::size_t(q)])
            return "question " + std::to_string(q + 1) + " is no longer marked as judged";
    // Needed beside the comparison below, which would pass if both counts had reached 6.
    if (score.CorrectCount < 0 || score.CorrectCount > 5)
        return "CorrectCount " + std::to_string(score.CorrectCount) + " is outside 0..5";
    if (score.CorrectCount != count_)
        return "CorrectCount is " + std::to_string(score.CorrectCount) + ", the answers judged so far give " +
               std::to_string(count_);
    for (int q = 0; q < quiz::kQuestionCount; ++q)
        if (std::string broken = checkQuestion(q); !broken.empty())
            return "question " + std::to_string(q + 1) + ": " + broken;
    return checkVisibility();
}

std::string QuizModel::checkQuestion(int q)
{
    const std::size_t i = std::size_t(q);
    screens::Form& form = formOf(windows_, q);
    const screens::EditField* edit = form.edit("Edit1");
    const QString text = edit->text();
    // Once set, typed_ stays set here, so restoring the earlier text does not excuse a hidden
    // reminder.
    if (text != lastText_[i]) typed_[i] = true;
    lastText_[i] = text;

    const bool right = form.label("Label3")->isVisible();
    const bool wrong = form.label("Label4")->isVisible();
    if (judged_[i]) {
        if (edit->isEnabled()) return "Edit1 is enabled again after the answer was judged";
        if (text != locked_[i]) return "the judged text of Edit1 changed";
        // A right answer needs Label3 shown and Label4 hidden, a wrong one the reverse; both or
        // neither fails.
        if (right != right_[i] || wrong != !right_[i]) return "the verdict labels do not match the judged text";
    } else {
        if (!edit->isEnabled()) return "Edit1 is disabled but the answer was never judged";
        if (right || wrong) return "a verdict is shown but the answer was never judged";
    }
    if (typed_[i] && form.memo("Memo2")->isHidden()) return "Edit1 changed but the reminder Memo2 is hidden";

    // Memo1 is read-only for the user: only copies of the hint (or pieces of
    // them, where a selection was replaced) can be in it.
    static QSet<QChar> hintChars[quiz::kQuestionCount];
    // The sets are static, filled on first use and shared by later models. They test which
    // characters occur, not their order or number.
    if (hintChars[i].isEmpty())
        for (QChar c : qs(quiz::kQuestions[i].hint)) hintChars[i].insert(c);
    for (QChar c : form.memo("Memo1")->toPlainText())
        if (!hintChars[i].contains(c)) return "Memo1 holds a character that is not from the hint: U+" +
                                                QString::number(c.unicode(), 16).toStdString();
    return {};
}

std::string QuizModel::checkVisibility() const
{
    for (WindowId id : kCreationOrder) {
        const bool shown = windows_[id].isVisible();
        if (shown != flow_.visible(id))
            return std::string(nameOf(id)) + (shown ? " is on the screen" : " is not on the screen") +
                   " but WindowFlow has it " + (flow_.visible(id) ? "visible" : "hidden");
    }
    // The caption is compared only while Form7 is visible; a hidden one may hold an older count.
    if (flow_.visible(WindowId::Form7) &&
        windows_[WindowId::Form7].label("Label1")->caption() != QString::fromStdString(quiz::CountLine()))
        return "the results window does not give the count of the run";
    return {};
}

}  // namespace rebus::monkey
