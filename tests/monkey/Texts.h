#pragma once

#include <QString>
#include <vector>

namespace rebus::monkey {

// What the monkey types and pastes: nothing at all, a megabyte, emoji,
// right-to-left scripts, combining marks, control characters, broken
// surrogates, and the five answers with their near misses, so that right
// and wrong verdicts both come up.
const std::vector<QString>& texts();

// Index of the one-megabyte text in texts().
std::size_t megabyteText();

}  // namespace rebus::monkey
