#pragma once

#include <memory>

#include "flow/WindowId.h"
#include "quiz/QuestionSpec.h"
#include "quiz/QuestionView.h"
#include "screens/Announcer.h"
#include "screens/Form.h"

namespace rebus::screens {

class Label;

// What the five question windows share: the accept, hint and typing
// reactions over their named controls, and the navigation of their window.
class QuestionForm : public Form, public quiz::QuestionView {
public:
    QuestionForm(WindowId id, std::string className, const quiz::QuestionSpec& question);

    void BitBtn1Click();  // hint
    void BitBtn3Click();  // accept
    void Edit1Change();   // typing

    std::u32string answerText() const override;
    void lockAnswer() override;
    void showRightVerdict() override;
    void showWrongVerdict() override;
    void showReminder() override;
    void insertHint(std::string_view utf8) override;

private:
    void showVerdict(Label* verdict);
    void announce(const QString& words);

    const quiz::QuestionSpec& question_;
    std::unique_ptr<Announcer> announcer_;
};

}  // namespace rebus::screens
