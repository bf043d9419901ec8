#pragma once

namespace rebus {

// Picks the platform the quiz is shown on: X11 wherever an X server answers,
// since only X11 lets a program place its windows; else a Wayland compositor
// that answers. An explicitly chosen platform is left alone. False when no
// display answers: the toolkit would abort with a message of its own.
bool chooseDisplay();

}  // namespace rebus
