#pragma once

#include <array>
#include <string_view>

namespace rebus::bench {

// The fourteen JPEG pictures the program carries.
inline constexpr std::array<std::string_view, 14> kPictures = {
    "form1-background.jpg", "form1-rebus.jpg",     "form2-background.jpg", "form2-rebus.jpg",
    "form3-background.jpg", "form3-rebus.jpg",     "form3-hotspot.jpg",    "form4-background.jpg",
    "form4-rebus.jpg",      "form5-background.jpg", "form5-rebus.jpg",     "form7-background.jpg",
    "form7-trophy.jpg",     "form10-closing.jpg",
};

}  // namespace rebus::bench
