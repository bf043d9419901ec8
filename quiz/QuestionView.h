#pragma once

#include <string>
#include <string_view>

namespace rebus::quiz {

// What the question reactions need of a question window's controls.
class QuestionView {
public:
    virtual ~QuestionView() = default;
    virtual std::u32string answerText() const = 0;       // whole text of Edit1
    virtual void lockAnswer() = 0;                        // Edit1.Enabled = False
    virtual void showRightVerdict() = 0;                  // Label3.Visible = True
    virtual void showWrongVerdict() = 0;                  // Label4.Visible = True
    virtual void showReminder() = 0;                      // Memo2.Visible = True
    virtual void insertHint(std::string_view utf8) = 0;  // replace Memo1's selection
};

}  // namespace rebus::quiz
