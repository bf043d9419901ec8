#pragma once

#include <array>
#include <cstdint>

namespace rebus::quiz {

inline constexpr int kQuestionCount = 5;

// The whole state of the quiz for one run. Nothing of it is saved.
struct Score {
    // Count of correct answers; written only by CheckAnswer.
    std::int32_t CorrectCount = 0;
    // Whether each question has been judged. A question is scored once: a
    // repeated Accept shows the same verdict but leaves CorrectCount alone.
    std::array<bool, kQuestionCount> judged{};
};

// The one score of the process, touched only on the user-interface thread.
Score& processScore();

}  // namespace rebus::quiz
