/*
 * Holds what the windows other than the questions have in common: their default font and the
 * "Закрыть" button, which each window places by its left edge alone.
 */
#pragma once

#include "screens/Description.h"

namespace rebus::screens::auxiliary {

using K = ControlKind;
using R = assets::PictureRole;

inline const FontDescription kWindowFont{.name = "MS Sans Serif", .height = -11, .color = Color::clWindowText,
                                         .style = fsRegular, .charset = Charset::DEFAULT_CHARSET};

// "Закрыть" of the results and closing windows; its red does not show.
inline ControlDescription closeButton(int left) {
    // A window with this button needs a Button1Click handler in its class, or findDescriptionFault
    // reports it.
    return {.kind = K::Button, .name = "Button1", .left = left, .top = 8, .width = 83, .height = 25,
            .font = FontDescription{.name = "Engravers MT", .height = -20, .color = Color::clRed,
                                    .style = fsRegular, .pitch = Pitch::fpFixed},
            .parentFont = false, .caption = "Закрыть", .tabOrder = 0, .onClick = "Button1Click"};
}

}  // namespace rebus::screens::auxiliary
