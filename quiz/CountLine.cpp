/*
 * Joins the fixed words and the count in decimal digits.
 */
#include "quiz/CountLine.h"

namespace rebus::quiz {

std::string CountLine(const Score& score) {
    return "У вас правильных ответов " + std::to_string(score.CorrectCount);
}

}  // namespace rebus::quiz
