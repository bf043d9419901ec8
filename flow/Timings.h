#pragma once

#include <cstdint>

// Every timing window of the desktop binding, in one table, each with what
// was measured or reasoned to choose it. Milliseconds.
namespace rebus::timing {

// The time a player needs to see a new window and decide to press something
// on it. A simple reaction to a light takes about 0.2 to 0.3 s; seeing that
// the window changed, knowing it for the next question and choosing a button
// on it takes longer: a choice reaction, of at least half a second for most
// people. 0.7 s stops the tail of a click burst aimed at the old window
// (presses 0.4 to 0.6 s apart, slower than a double click) and holds back no
// one who has read the new window. Also: a window resized this soon after its
// first paint was resized by the compositor (sway), not by the player.
inline constexpr std::int64_t kReactionMs = 700;

// A task bar activates the entry on the release of a click on its button,
// and the window manager passes that on at once: under icewm, xfwm4, openbox
// and fluxbox the activation came 0 to 26 ms after the release (and the
// press, for a quick click). A person holds a click down for a tenth of a
// second or more, so the window counts from the release. 300 ms leaves a
// loaded machine room, and is still shorter than a person takes from a click
// to a key chord or a command that activates the program another way
// (Alt+Tab, wmctrl -a). xfwm4 activated the entry 68 to 93 ms after
// xdotool's alt+Tab on a loaded machine. The same window tells one click or
// key chord's echo: mutter activated the entry a second time for one Alt+Tab.
inline constexpr std::int64_t kClickToActivationMs = 300;

// How long a window manager that maps the entry as a normal window (mutter)
// has to minimise it, as asked with the map request, before it is asked
// again; and after that, before it is taken for one that keeps no window
// minimised (i3). No user restores a program this soon after it starts.
inline constexpr int kAskAgainMs = 500;

// How long the entry waits before passing an activation on: xfwm4 passes the
// focus to the entry from a window it minimises before it marks that window
// minimised (1 run in 5); passed on at once, the activation brought the
// window back.
inline constexpr int kSettleMs = 100;

// How long after the program asked the window manager to activate the entry
// (mutter's route of the focus order) its activation is still awaited: one
// that has not done so within a moment never will.
inline constexpr std::int64_t kEntryAwaitedMs = 500;

// How long after a window left the screen a focus that reaches the entry is
// taken for the window manager's: it passes the focus on at once.
inline constexpr std::int64_t kFocusPassedOnMs = 500;

// How long a Wayland compositor has to activate a window the program brought
// forward, before the window is mapped anew to bring it back. KWin and mutter
// activate it through xdg-activation, the toolkit's way, within a few
// milliseconds; weston offers no activation, and sway only marks the window
// urgent. Mapped anew, a window comes back wherever the compositor places it.
inline constexpr int kActivationHonouredMs = 300;

// The longest a hidden window stays on the screen waiting for the window
// shown in its place to be painted: a window manager that keeps the new
// window off the screen does not keep the old one on it for long.
inline constexpr int kLongestRetirementMs = 1000;

// How long a key waits for the screen reader's answer whether it takes it.
// The toolkit's own bridge waits 100 ms, which a busy machine overran: Orca
// then saw keys it had taken act on the quiz as well.
inline constexpr int kReaderAnswerMs = 1000;

// How long the promptest reading of a server time stands for the offset
// between the server's clock and the program's. Both count real
// milliseconds, but a reading this old may have been late only by a little
// less than the ones since: it gives way to the next.
inline constexpr std::int64_t kClockAnchorKeptMs = 10'000;

}  // namespace rebus::timing
