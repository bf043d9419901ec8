/*
 * Keeps the one Score, built zeroed on first use.
 */
#include "quiz/Score.h"

namespace rebus::quiz {

Score& processScore() {
    static Score score;
    return score;
}

}  // namespace rebus::quiz
