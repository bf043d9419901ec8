#pragma once

#include <string_view>

#include "quiz/QuestionSpec.h"
#include "quiz/QuestionView.h"
#include "quiz/Score.h"

namespace rebus::quiz {

// Code point for code point: no trimming, no case folding, no normalisation.
bool answerMatches(const QuestionSpec& question, std::u32string_view typed);

// Shows the verdict on the question's window and scores the question. Only the
// first judgement of a question changes CorrectCount; a repeated Accept judges
// the same locked text again and shows the same verdict.
void CheckAnswer(const QuestionSpec& question, std::u32string_view typed, QuestionView& view,
                 Score& score = processScore());

}  // namespace rebus::quiz
