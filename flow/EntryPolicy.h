#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "flow/WindowManagers.h"

namespace rebus {

// The X server's clock: milliseconds, wrapping after 49 days.
using ServerTime = std::uint32_t;
// A window on the X server; 0 for none.
using XWindow = std::uint32_t;

// What happens to the task-bar entry, as typed events. Each carries what the
// desktop said with it; times are the server's.
namespace entry {

// The entry is about to be shown, asked to start minimised; `active`: the
// window active as it is; `managed`: a window manager takes it on (X11).
// Where none does (a platform that draws nowhere), it is minimised as it is
// shown.
struct Presented {
    XWindow active = 0;
    bool managed = true;
};
// The toolkit reports the entry restored. `stale`: the window manager has it
// minimised and hidden by the time the report is read (mutter writes Normal
// as it takes the window on and Iconic a moment later).
struct RestoreReported {
    bool stale = false;
};
struct MinimiseReported {};
// The window manager has marked the entry minimised (WM_STATE Iconic).
struct IconicSeen {};
// The waits the policy asked for are over; each tells the entry's state as
// the server has it then.
struct AskAgainDue {
    bool iconic = false;
};
struct GiveWayDue {
    bool shown = true;
    bool iconic = false;
};
struct SettleDue {
    bool entryActive = true;
    bool minimised = false;
};
// A pointer button pressed or released, or a touch begun or ended, anywhere
// on the display; a key pressed or released (a window switcher reads them
// under a grab of its own).
struct PointerInput {
    ServerTime time = 0;
};
struct KeyInput {
    ServerTime time = 0;
};
// The window manager activated the entry.
struct Activated {
    // The entry is minimised: this is its restore, which brings the program back.
    bool minimised = false;
    // One of the program's windows was in front.
    bool programInFront = false;
    // The window manager has just minimised one of the program's windows
    // and passed the focus to the entry.
    bool windowMinimised = false;
    // The program has asked for one of its windows to be activated, or one
    // has just left the screen: the window manager passes the focus on
    // then, to any window it likes.
    bool programMoving = false;
    // Whether the display tells of presses and keys at all.
    bool inputWatched = false;
    // The window of another program that was active last.
    XWindow lastOther = 0;
};
// The window manager does not manage `window`, which the policy asked it to
// activate (gone, or never managed).
struct ActivationRefused {
    XWindow window = 0;
};
// The window manager names another window active (0 between two), at `time`;
// `programMoving` as for Activated.
struct ActiveChanged {
    XWindow window = 0;
    ServerTime time = 0;
    bool programMoving = false;
};
// A focus-in or focus-out notice on `window`; `ownRequest`: caused by a
// focus request of the policy's own (FocusThrough).
struct FocusNotice {
    XWindow window = 0;
    bool in = true;
    bool ownRequest = false;
};

}  // namespace entry

using EntryEvent = std::variant<entry::Presented, entry::RestoreReported, entry::MinimiseReported, entry::IconicSeen,
                                entry::AskAgainDue, entry::GiveWayDue, entry::SettleDue, entry::PointerInput,
                                entry::KeyInput, entry::Activated, entry::ActivationRefused, entry::ActiveChanged,
                                entry::FocusNotice>;

struct EntryAction {
    enum class Do {
        ShowMinimised,    // map the entry unseen, asking to start minimised
        GiveWay,          // hide the entry for good: the window manager keeps no window minimised
        AskAttention,     // ask for the player's attention (the quiz waits)
        StopAttention,
        BeginRun,         // the flow: the entry restored, the program shown
        MinimiseRun,      // the flow: the entry minimised
        AskToMinimise,    // ask the window manager again to minimise the entry
        Wait,             // come back with `due` after `ms`
        MinimiseProgram,  // minimise the entry, and the program with it
        PassOn,           // the flow: the activation goes on to the program's active window
        Leave,            // activate `window`, the program used before (ActivationRefused if it cannot)
        ActivateEntry,    // ask the window manager to activate the entry (ActivationRefused if it cannot)
        FocusThrough,     // give the focus to the entry and at once back to `window`, on the server
        GiveFocus,        // give `window` the focus as of `time`
        Activate,         // ask the window manager to activate `window`
        Withhold,         // the toolkit is not told of this event
    };
    enum class Due { AskAgain, GiveWay, Settle };

    Do what;
    XWindow window = 0;
    ServerTime time = 0;
    Due due = Due::AskAgain;
    int ms = 0;

    bool operator==(const EntryAction&) const = default;
};

// The task-bar entry's one policy under X11: how it starts minimised and
// what the window manager's doings mean while the run waits; what each
// activation of it stands for (a click on its button, a window switcher's
// choice, a command, the window manager's own focus passing); and keeping it
// right behind the program's window in the window manager's focus order.
// No toolkit and no display: events in, actions out, on an injected clock in
// server time. Every wait is one of timing's.
class EntryPolicy {
public:
    // `entry`: the entry's window; `own`: whether a window is one of the
    // program's; `now`: the server's time now.
    EntryPolicy(XWindow entry, WindowManagerTraits traits, std::function<bool(XWindow)> own,
                std::function<ServerTime()> now);

    std::vector<EntryAction> handle(const EntryEvent& event);

    // Whether the entry stands for the program: shown, and not given way.
    bool standing() const { return standing_; }
    // Whether the window manager's first mark of the entry minimised is still
    // awaited: only until then is WM_STATE worth reading.
    bool awaitsIconic() const { return standing_ && !iconicSeen_; }

private:
    using Actions = std::vector<EntryAction>;
    Actions on(const entry::Presented&);
    Actions on(const entry::RestoreReported&);
    Actions on(const entry::MinimiseReported&);
    Actions on(const entry::IconicSeen&);
    Actions on(const entry::AskAgainDue&);
    Actions on(const entry::GiveWayDue&);
    Actions on(const entry::SettleDue&);
    Actions on(const entry::PointerInput&);
    Actions on(const entry::KeyInput&);
    Actions on(const entry::Activated&);
    Actions on(const entry::ActivationRefused&);
    Actions on(const entry::ActiveChanged&);
    Actions on(const entry::FocusNotice&);

    Actions giveWay();
    // Whether the window manager has been asked to activate the entry, and
    // not long ago: one that has not done so within a moment never will.
    bool awaitingEntry() const;
    // Whether `then` is no more than `ms` before `now` (and not after it).
    static bool within(std::optional<ServerTime> then, ServerTime now, std::int64_t ms);

    XWindow entry_;
    WindowManagerTraits traits_;
    std::function<bool(XWindow)> own_;
    std::function<ServerTime()> now_;

    bool standing_ = false;
    // What the window manager has done with the entry since it was presented.
    bool iconicSeen_ = false;
    bool askedAgain_ = false;
    // The last press and key on the display.
    std::optional<ServerTime> lastPointer_, lastKey_;
    // When an activation of the entry last brought the program forward.
    std::optional<ServerTime> broughtForward_;
    // The focus order: the window active last; where a pass through the
    // window manager goes on to and when the entry's activation was asked
    // for; whether the entry holds the focus the window manager gave it.
    XWindow active_ = 0;
    std::optional<XWindow> returnTo_;
    ServerTime askedAt_ = 0;
    bool entryHeld_ = false;
};

}  // namespace rebus
