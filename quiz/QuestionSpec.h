#pragma once

#include <array>
#include <string_view>

#include "quiz/Score.h"

namespace rebus::quiz {

enum class ScoringRule {
    Set,  // right: CorrectCount = 1; wrong: CorrectCount = 0
    Add,  // right: CorrectCount + 1; wrong: unchanged
};

// One question, read-only. Texts are UTF-8.
struct QuestionSpec {
    int index;                  // 0 to 4, in the order the questions are asked
    std::string_view window;    // the window that asks it
    std::string_view answer;
    std::string_view hint;
    ScoringRule rule;
    std::string_view wrongText;  // caption of the window's Label4
};

inline constexpr std::string_view kRightText = "Правильно!";

extern const std::array<QuestionSpec, kQuestionCount> kQuestions;

}  // namespace rebus::quiz
