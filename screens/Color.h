#pragma once

#include <cstdint>

namespace rebus::screens {

// The colour names the window descriptions use: fixed values and palette roles.
enum class Color {
    clWhite,
    clCream,
    clMoneyGreen,
    clGreen,
    clOlive,
    clRed,
    clBtnFace,
    clWindow,
    clWindowText,
    clHotLight,
    clInactiveCaption,
    clCaptionText,
    clBtnText,
    clGrayText,
    clBtnHighlight,
    clBtnShadow,
    clWindowFrame,
    clDefault,
};

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Every colour resolves through one fixed palette, so every screen looks the
// same on every desktop.
Rgb resolve(Color color);

}  // namespace rebus::screens
