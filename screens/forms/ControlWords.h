#pragma once

// What a screen reader calls the windows and the controls whose captions do
// not say it: each window by what it is (its caption stays as designed), the
// text boxes by what they hold, and the answer field by the label beside it.

#include <span>
#include <string_view>

namespace rebus::screens {

struct WindowWords {
    std::string_view window;
    std::string_view name;
};

struct ControlWords {
    std::string_view window;
    std::string_view control;
    std::string_view name;
    std::string_view labelledBy = {};  // the label that names it on the screen
};

std::span<const WindowWords> windowWords();
std::span<const ControlWords> controlWords();

// The spoken name of a window, or empty when it has none.
std::string_view windowWords(std::string_view window);

}  // namespace rebus::screens
