#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "screens/Description.h"
#include "screens/Form.h"

namespace rebus::screens {

// A description that cannot be built; start-up stops with its message.
class BuildError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BuildOptions {
    int screenDpi = 96;  // vertical resolution of the screen
    // The factor the whole layout is shrunk by where the screen is too small
    // for the windows: positions, sizes, font heights, pictures and glyphs.
    int layoutPercent = 100;
    // Where the bytes of a named picture file come from: the files carried in
    // the program unless a test supplies its own.
    std::function<std::span<const std::uint8_t>(std::string_view)> files{};
};

// Builds the window and all its controls from the description, hidden, then
// runs its OnCreate handler.
void build(const ScreenDescription& description, Form& form, BuildOptions options = {});

}  // namespace rebus::screens
