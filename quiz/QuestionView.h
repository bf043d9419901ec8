#pragma once

#include <string>
#include <string_view>

namespace rebus::quiz {

// What the question reactions need of a question window's controls.
class QuestionView {
public:
    virtual ~QuestionView() = default;
    virtual std::u32string answerText() const = 0;       // the whole text of the answer field, Edit1
    virtual void lockAnswer() = 0;                        // Edit1 takes no more input
    virtual void showRightVerdict() = 0;                  // Label3, the verdict for a right answer, appears
    virtual void showWrongVerdict() = 0;                  // Label4, the verdict for a wrong one, appears
    virtual void showReminder() = 0;                      // Memo2, the spelling reminder, appears
    virtual void insertHint(std::string_view utf8) = 0;  // the hint replaces Memo1's selection
};

}  // namespace rebus::quiz
