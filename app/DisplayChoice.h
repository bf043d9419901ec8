#pragma once

#include <optional>
#include <string>

namespace rebus {

// Picks the platform the quiz is shown on: X11 wherever an X server answers,
// since only X11 lets a program place its windows; else a Wayland compositor
// that answers. A platform the player asked for (QT_QPA_PLATFORM) is left
// alone where its display answers. Where none answers, the fault in words:
// the toolkit would abort with a message of its own.
std::optional<std::string> chooseDisplay();

}  // namespace rebus
