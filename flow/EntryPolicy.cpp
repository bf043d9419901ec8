#include "flow/EntryPolicy.h"

#include "flow/Timings.h"

namespace rebus {

namespace {

using Do = EntryAction::Do;
using Due = EntryAction::Due;

EntryAction act(Do what, XWindow window = 0, ServerTime time = 0) { return {.what = what, .window = window, .time = time}; }
EntryAction wait(Due due, int ms) { return {.what = Do::Wait, .due = due, .ms = ms}; }

}  // namespace

EntryPolicy::EntryPolicy(XWindow entry, WindowManagerTraits traits, std::function<bool(XWindow)> own,
                         std::function<ServerTime()> now)
    : entry_(entry), traits_(traits), own_(std::move(own)), now_(std::move(now)) {}

std::vector<EntryAction> EntryPolicy::handle(const EntryEvent& event) {
    return std::visit([this](const auto& e) { return on(e); }, event);
}

bool EntryPolicy::within(std::optional<ServerTime> then, ServerTime now, std::int64_t ms) {
    if (!then) return false;
    // Differences of server times, wrap and all; a time after now (an event
    // stamped after the reading of the clock) is no earlier event.
    const std::int64_t since = static_cast<std::int32_t>(now - *then);
    return since >= 0 && since <= ms;
}

// Start: a window manager may map the entry as a normal window first and
// minimise it a moment later, as asked (mutter), or never minimise it at all
// (i3). Only a restore that follows a minimise is the player's.

EntryPolicy::Actions EntryPolicy::on(const entry::Presented& e) {
    active_ = e.active;
    if (!traits_.keepsMinimised) return giveWay();
    standing_ = true;
    iconicSeen_ = !e.managed;
    // The quiz waits for the player: where no task bar shows the entry, the
    // desktop tells the player so.
    return {act(Do::ShowMinimised), act(Do::AskAttention)};
}

EntryPolicy::Actions EntryPolicy::on(const entry::RestoreReported& e) {
    if (standing_) {
        if (e.stale) return {};
        if (!iconicSeen_ && !askedAgain_) {
            // Mapped as a normal window before it was ever minimised: no
            // restore by the player. Asked again at once, mutter now and then
            // applied the second request after the player's restore and hid
            // the quiz again, so only a window manager that let the first
            // request go is asked again, later.
            askedAgain_ = true;
            return {wait(Due::AskAgain, timing::kAskAgainMs)};
        }
    }
    return {act(Do::StopAttention), act(Do::BeginRun)};
}

EntryPolicy::Actions EntryPolicy::on(const entry::MinimiseReported&) { return {act(Do::MinimiseRun)}; }

EntryPolicy::Actions EntryPolicy::on(const entry::IconicSeen&) {
    if (iconicSeen_ || !standing_) return {};
    iconicSeen_ = true;
    // Minimised, it asks for attention again: a window manager drops the
    // request of a window it shows or has just focused (mutter while the
    // entry is on its way back to the minimised state).
    return {act(Do::AskAttention)};
}

EntryPolicy::Actions EntryPolicy::on(const entry::AskAgainDue& e) {
    if (!standing_ || iconicSeen_ || e.iconic) return {};
    return {act(Do::AskToMinimise), wait(Due::GiveWay, timing::kAskAgainMs)};
}

EntryPolicy::Actions EntryPolicy::on(const entry::GiveWayDue& e) {
    // Shown and left shown, asked twice to minimise it: an entry that covers
    // its tile unseen is no use, and no restore would ever come.
    if (!standing_ || iconicSeen_ || !e.shown || e.iconic) return {};
    return giveWay();
}

EntryPolicy::Actions EntryPolicy::giveWay() {
    standing_ = false;
    returnTo_.reset();
    entryHeld_ = false;
    return {act(Do::GiveWay), act(Do::BeginRun)};
}

// Activation: a click on the entry's button ends with a release that the
// activation follows closely; so does a key chord that chooses the entry in
// the window manager's switcher (Alt+Tab). With the program in front, a click
// minimises it, and a key chord leaves it for the program used before (xfwm4
// lists windows in the order they last held the focus, leaves out those kept
// off the task bar and passes over the first one listed: from the program,
// its Alt+Tab picks the entry). Any other activation (a command, the focus
// passed here as one of the program's windows comes or goes) goes on to the
// program's active window. A window the window manager has just minimised
// passes the focus here too: the program goes with it. Without word of
// presses, every activation with the program in front is taken for a click.

EntryPolicy::Actions EntryPolicy::on(const entry::PointerInput& e) {
    lastPointer_ = e.time;
    return {};
}

EntryPolicy::Actions EntryPolicy::on(const entry::KeyInput& e) {
    lastKey_ = e.time;
    return {};
}

EntryPolicy::Actions EntryPolicy::on(const entry::Activated& e) {
    const ServerTime now = now_();
    // Restoring the entry activates it too; the restore brings the windows back.
    if (e.minimised) {
        broughtForward_ = now;
        return {};
    }
    if (!e.programInFront) {
        broughtForward_ = now;
        return {act(Do::PassOn)};
    }
    // Passed on, the activation would bring the minimised window back.
    if (e.windowMinimised) return {act(Do::MinimiseProgram)};
    // One click or key chord brings the program forward once: mutter
    // activated the entry a second time for one Alt+Tab from another
    // program, after the first had brought the quiz to the front.
    const bool echo = within(broughtForward_, now, timing::kClickToActivationMs);
    const auto settle = wait(Due::Settle, timing::kSettleMs);
    if (e.programMoving || echo) return {settle};
    if (!e.inputWatched || within(lastPointer_, now, timing::kClickToActivationMs)) return {act(Do::MinimiseProgram)};
    if (!within(lastKey_, now, timing::kClickToActivationMs)) return {settle};
    // The quiz stays as it is behind the program the player goes back to.
    return {act(Do::Leave, e.lastOther)};
}

EntryPolicy::Actions EntryPolicy::on(const entry::SettleDue& e) {
    // xfwm4 passes the focus here from a window it minimises before it marks
    // that window minimised. Once the mark is in, the program has gone along
    // with the window; and if the window manager has moved the focus on by
    // itself, nothing is left to do.
    if (e.entryActive && !e.minimised) return {act(Do::PassOn)};
    return {};
}

EntryPolicy::Actions EntryPolicy::on(const entry::ActivationRefused& e) {
    if (e.window == entry_) {
        returnTo_.reset();
        return {};
    }
    // The program used before is gone: the activation goes on as any other.
    return {wait(Due::Settle, timing::kSettleMs)};
}

// Focus order: window managers order their Alt+Tab lists by when each window
// last held the focus; where the program's windows are kept off those lists,
// the entry stands for them, and must stand where they do. When one of the
// program's windows takes the focus from another program directly (a click
// on it, a command), not through the entry, the focus goes to the entry and
// straight back; the toolkit is told of neither step.

bool EntryPolicy::awaitingEntry() const {
    return returnTo_ && within(askedAt_, now_(), timing::kEntryAwaitedMs);
}

EntryPolicy::Actions EntryPolicy::on(const entry::ActiveChanged& e) {
    if (!standing_ || !traits_.focusRoute) return {};
    const XWindow before = active_;
    // Between two windows the window manager may call none active.
    if (!e.window) return {};
    active_ = e.window;
    if (awaitingEntry()) {
        if (e.window != entry_) {
            // The player moved on before the window manager got to the
            // request (a busy mutter takes keys first): the focus goes there
            // once the entry has had it.
            returnTo_ = e.window;
            return {};
        }
        const XWindow back = *returnTo_;
        returnTo_.reset();
        entryHeld_ = true;
        // Another program's window goes back to the front through the window
        // manager, as a window switcher would bring it. The program's own
        // takes the focus as of the entry's activation: if the player has
        // moved on since, the server leaves the focus where they took it.
        return {own_(back) ? act(Do::GiveFocus, back, e.time) : act(Do::Activate, back)};
    }
    if (active_ == before || active_ == entry_ || !own_(active_)) return {};
    // While one of the program's windows is on its way to the front, the
    // window manager is still moving the focus: a pass would bring back the
    // window it has just left.
    if (!before || before == entry_ || own_(before) || e.programMoving) return {};
    if (*traits_.focusRoute == FocusRoute::Server) return {act(Do::FocusThrough, active_)};
    returnTo_ = active_;
    askedAt_ = now_();
    return {act(Do::ActivateEntry, entry_)};
}

EntryPolicy::Actions EntryPolicy::on(const entry::FocusNotice& e) {
    if (!standing_ || !traits_.focusRoute) return {};
    // The entry's focus, given by the window manager as asked, and its loss
    // as the focus goes back; the window that had the focus hears of it
    // leaving and coming back, which the toolkit takes for no change.
    if (e.window == entry_ && (awaitingEntry() || entryHeld_)) {
        if (!e.in) entryHeld_ = false;
        return {act(Do::Withhold)};
    }
    if (e.ownRequest) return {act(Do::Withhold)};
    // The entry takes the focus before the window manager names it active:
    // a window that the program brings forward for that activation is active
    // by the time the notice of the entry's is read, and must not be taken
    // for one that took the focus straight from another program.
    if (e.in && e.window == entry_) active_ = entry_;
    return {};
}

}  // namespace rebus
