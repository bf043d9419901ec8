/*
 * Passes a question window's events on to its view and to CheckAnswer.
 */
#include "quiz/Reactions.h"

#include "quiz/CheckAnswer.h"

namespace rebus::quiz {

void acceptReaction(const QuestionSpec& question, QuestionView& view, Score& score) {
    // The text is a temporary that lives until CheckAnswer returns.
    CheckAnswer(question, view.answerText(), view, score);
    view.lockAnswer();
}

void hintReaction(const QuestionSpec& question, QuestionView& view) {
    view.insertHint(question.hint);
}

void typingReaction(QuestionView& view) {
    view.showReminder();
}

}  // namespace rebus::quiz
