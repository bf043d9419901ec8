#pragma once

#include <QString>
#include <array>
#include <string>

#include "flow/WindowFlow.h"
#include "quiz/Score.h"
#include "screens/forms/Windows.h"

namespace rebus::monkey {

// What the quiz must look like after any event, kept beside the real thing:
// the count the scoring rules give for the answers judged so far, each
// question judged once with its text locked, the verdict labels, the reminder,
// the hint box, and the windows' visibility as WindowFlow has it.
class QuizModel {
public:
    QuizModel(screens::Windows& windows, const WindowFlow& flow);

    // Takes in what the last event judged, then compares. Returns what is
    // broken, empty when everything holds.
    std::string check();

private:
    std::string checkQuestion(int q);
    std::string checkVisibility() const;

    screens::Windows& windows_;
    const WindowFlow& flow_;
    int count_ = 0;
    std::array<bool, quiz::kQuestionCount> judged_{};
    std::array<bool, quiz::kQuestionCount> right_{};
    std::array<QString, quiz::kQuestionCount> locked_;
    std::array<QString, quiz::kQuestionCount> lastText_;
    std::array<bool, quiz::kQuestionCount> typed_{};
};

}  // namespace rebus::monkey
