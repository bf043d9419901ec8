#pragma once

#include <string>

#include "quiz/Score.h"

namespace rebus::quiz {

// The results line of Form7: "У вас правильных ответов " and the count.
std::string CountLine(const Score& score = processScore());

}  // namespace rebus::quiz
