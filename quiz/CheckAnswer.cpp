/*
 * Compares the typed text with the decoded answer, shows the verdict, then settles the score by
 * the question's rule.
 */
#include "quiz/CheckAnswer.h"

#include "quiz/Utf8.h"

namespace rebus::quiz {

bool answerMatches(const QuestionSpec& question, std::u32string_view typed) {
    return typed == codePoints(question.answer);
}

void CheckAnswer(const QuestionSpec& question, std::u32string_view typed, QuestionView& view,
                 Score& score) {
    const bool right = answerMatches(question, typed);
    if (right)
        view.showRightVerdict();
    else
        view.showWrongVerdict();

    // A reference, so setting it marks the question in the score itself.
    bool& judged = score.judged[question.index];
    if (judged) return;
    judged = true;
    // Set discards the earlier count: from 3, a right answer gives 1.
    switch (question.rule) {
    case ScoringRule::Set:
        score.CorrectCount = right ? 1 : 0;
        break;
    case ScoringRule::Add:
        if (right) ++score.CorrectCount;
        break;
    }
}

}  // namespace rebus::quiz
