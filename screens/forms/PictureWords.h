#pragma once

// Words for the pictures that carry meaning, for a player who cannot see
// them: a short name and a description. A rebus description names its pieces
// from left to right in the form the reading needs, with their marks,
// captions and printed letters, and never gives the word the rebus spells.
// Backgrounds and the hotspot have no words.

#include <span>
#include <string_view>

namespace rebus::screens {

struct PictureWords {
    std::string_view window;       // "Form1" ... "Form10"
    std::string_view control;      // the picture control, e.g. "Image2"
    std::string_view name;         // short accessible name
    std::string_view description;  // one or two plain Russian sentences, UTF-8
};

// Every picture that has words, in window order.
std::span<const PictureWords> pictureWords();

// The words of one picture control, or nullptr when it has none.
const PictureWords* pictureWords(std::string_view window, std::string_view control);

}  // namespace rebus::screens
