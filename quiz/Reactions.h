#pragma once

#include "quiz/QuestionSpec.h"
#include "quiz/QuestionView.h"
#include "quiz/Score.h"

namespace rebus::quiz {

// BitBtn3Click: judge the whole text of Edit1, then lock Edit1 for the run.
void acceptReaction(const QuestionSpec& question, QuestionView& view, Score& score = processScore());

// BitBtn1Click: put the hint into Memo1 at its caret (replacing any selection).
void hintReaction(const QuestionSpec& question, QuestionView& view);

// Edit1Change: the reminder on how to write the answer appears for good.
void typingReaction(QuestionView& view);

}  // namespace rebus::quiz
