#include "screens/Color.h"

#include <array>

namespace rebus::screens {

namespace {

// Indexed by Color. The roles take the light scheme the layouts were drawn
// for: light-grey faces, black caption text (Form9's signature is clCaptionText
// on clBtnFace and must stay readable).
constexpr std::array<Rgb, 18> kPalette{{
    {255, 255, 255},  // clWhite
    {255, 251, 240},  // clCream
    {192, 220, 192},  // clMoneyGreen
    {0, 128, 0},      // clGreen
    {128, 128, 0},    // clOlive
    {255, 0, 0},      // clRed
    {240, 240, 240},  // clBtnFace
    {255, 255, 255},  // clWindow
    {0, 0, 0},        // clWindowText
    {0, 102, 204},    // clHotLight
    {191, 205, 219},  // clInactiveCaption
    {0, 0, 0},        // clCaptionText
    {0, 0, 0},        // clBtnText
    {109, 109, 109},  // clGrayText
    {255, 255, 255},  // clBtnHighlight
    {160, 160, 160},  // clBtnShadow
    {100, 100, 100},  // clWindowFrame
    {0, 0, 0},        // clDefault: as a font colour it draws black
}};

}  // namespace

Rgb resolve(Color color) { return kPalette[static_cast<std::size_t>(color)]; }

}  // namespace rebus::screens
