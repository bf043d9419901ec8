#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace rebus {

// A window on the screen, as the toolkit knows it; only compared.
using ScreenWindow = const void*;

// What the guard asks of the screen about a window.
struct GuardScreen {
    // The program has hidden it, and it is still on the screen until the
    // window shown in its place is painted.
    std::function<bool(ScreenWindow)> retiring;
    // It is shown and waits for its first paint.
    std::function<bool(ScreenWindow)> awaitingPaint;
    // When it was first painted since it was last shown (on `now`'s clock).
    std::function<std::optional<std::int64_t>(ScreenWindow)> paintedAt;
    // It is on the screen.
    std::function<bool(ScreenWindow)> visible;
    // Milliseconds on the clock the paints are timed by.
    std::function<std::int64_t()> now;
};

// Input as typed events.
namespace guard {

// A key on the keyboard: the toolkit's key and the keyboard's own scan code
// (0 where the platform gives none). Enter and the keypad's Enter are two.
struct Key {
    int key = 0;
    std::uint32_t scanCode = 0;
};
// A window is shown; `transient`: a menu or tool tip, opened under the
// pointer to be used at once.
struct Shown {
    ScreenWindow window = nullptr;
    bool transient = false;
};
// `stamp`: the platform's time of the event in milliseconds (0: none given).
struct KeyPress {
    ScreenWindow window = nullptr;
    Key key;
    std::uint32_t stamp = 0;
};
// `repeat`: the toolkit marks it a repeat; `downNow`: whether the keyboard
// says the key is still down, where it can tell.
struct KeyRelease {
    ScreenWindow window = nullptr;
    Key key;
    bool repeat = false;
    std::optional<bool> downNow = std::nullopt;
    std::uint32_t stamp = 0;
};
// A pointer press (or double click) at `x`, `y` on the screen, stamped by
// the platform in milliseconds.
struct Press {
    ScreenWindow window = nullptr;
    std::uint64_t stamp = 0;
    double x = 0, y = 0;
};
struct Release {};
// The input event and whatever it set off directly are handled.
struct Handled {};
// A window is gone for good: nothing of it is kept.
struct Gone {
    ScreenWindow window = nullptr;
};

}  // namespace guard

using GuardEvent = std::variant<guard::Shown, guard::KeyPress, guard::KeyRelease, guard::Press, guard::Release,
                                guard::Handled, guard::Gone>;

// What the guard makes of an event: whether the window is to have it, and
// whether the binding must send Handled once the event is handled.
struct GuardVerdict {
    bool withhold = false;
    bool awaitHandled = false;
    bool operator==(const GuardVerdict&) const = default;
};

// A window that a click or a key on the program has just shown takes no press
// meant for the window before it. A player who clicks "Далее" and goes on
// clicking, or clicks where "Принять" was a moment ago, aims at what was on
// the screen then: such a press would skip a question or lock an empty answer
// unseen. So such a window takes no press before it is wholly painted on the
// screen, none within a player's reaction time after (timing::kReactionMs),
// and none of a burst of quick presses that began then. A window the program
// has hidden, still on the screen until the next one is painted, takes none
// either. Keys are held back alike: Enter pressed twice on "Далее", or held
// down, would otherwise press the new window's focused button unseen. A key
// that was down as a window changed, or whose press was held back, acts on no
// window until it is let go, however long it is held: the server does not
// always mark its repeats as such, so where it can tell, the keyboard itself
// says whether the key is still down. Presses that come later reach their
// windows as always; so do presses on windows the desktop brought back.
// No toolkit: typed events in, verdicts out.
class InputGuard {
public:
    // A burst goes on while its presses come within the desktop's double-click
    // time of each other and near the press that began it.
    struct Burst {
        std::uint64_t intervalMs = 400;
        double distance = 5;
    };
    InputGuard(GuardScreen screen, Burst burst);

    GuardVerdict handle(const GuardEvent& event);
    // Whether a key is held back until it is let go: only then does its
    // release need the keyboard's word.
    bool holdsBack(const guard::Key& key) const;

private:
    GuardVerdict on(const guard::Shown&);
    GuardVerdict on(const guard::KeyPress&);
    GuardVerdict on(const guard::KeyRelease&);
    GuardVerdict on(const guard::Press&);
    GuardVerdict on(const guard::Release&);
    GuardVerdict on(const guard::Handled&);
    GuardVerdict on(const guard::Gone&);

    bool held(ScreenWindow window);
    bool inBurst(const guard::Press& press) const;
    // The binding's input goes on: a window shown before it is handled was
    // shown by it.
    GuardVerdict noteInput(std::optional<guard::Key> down = std::nullopt);

    GuardScreen screen_;
    Burst burst_;
    bool handlingInput_ = false;
    std::optional<guard::Key> keyDownWhileHandled_;
    std::vector<ScreenWindow> shownByInput_;
    std::optional<ScreenWindow> burstWindow_;
    std::uint64_t burstStamp_ = 0;
    double burstX_ = 0, burstY_ = 0;
    bool swallowRelease_ = false;
    std::optional<guard::Key> heldKey_;  // held back until it is let go
    // The key let go last and the stamp of its release: a press of it stamped
    // no later is one of its repeats, read after the keyboard had let it go.
    std::optional<std::pair<guard::Key, std::uint32_t>> letGo_;
};

}  // namespace rebus
