#pragma once

#include "quiz/QuestionSpec.h"
#include "quiz/QuestionView.h"
#include "quiz/Score.h"

namespace rebus::quiz {

// The answer button (BitBtn3): judges the whole text of Edit1, then locks
// Edit1 for the run.
void acceptReaction(const QuestionSpec& question, QuestionView& view, Score& score = processScore());

// The hint button (BitBtn1): puts the hint into Memo1 at its caret, in
// place of any selection.
void hintReaction(const QuestionSpec& question, QuestionView& view);

// A change of Edit1's text: the reminder on how to write the answer
// appears for good.
void typingReaction(QuestionView& view);

}  // namespace rebus::quiz
