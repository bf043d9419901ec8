#pragma once

namespace rebus {

// What the task-bar entry makes of the window manager's doings while the run
// waits to begin, the entry asked to start minimised. A window manager may
// map it as a normal window first and minimise it a moment later, as asked
// (mutter), or never minimise it at all (i3, which tiles it over the screen
// unseen). Only a restore that follows a minimise is the player's. The entry
// (TaskbarEntry) carries the steps out; the waits are timing::kAskAgainMs.
class EntryStart {
public:
    enum class Step {
        None,           // nothing to do
        Restored,       // the player restored the program: the run begins
        AskAgainLater,  // look again after the wait, and ask again if need be
        AskAgain,       // ask the window manager to minimise it again, and look once more after the wait
        GiveWay,        // the window manager keeps no window minimised: the entry gives way, the run begins shown
    };

    // The toolkit reports the entry restored. `stale`: the window manager
    // has it minimised and hidden by the time the report is read (mutter
    // writes Normal as it takes the window on and Iconic a moment later).
    Step restoreReported(bool stale);
    // The window manager has marked the entry minimised (WM_STATE Iconic).
    void iconicSeen() { iconicSeen_ = true; }
    bool iconicEverSeen() const { return iconicSeen_; }
    // The wait after AskAgainLater is over; `iconic`: as the server has it now.
    Step askAgainDue(bool iconic) const;
    // The wait after AskAgain is over; `shown`: the entry is mapped.
    Step giveWayDue(bool shown, bool iconic) const;

private:
    bool iconicSeen_ = false;
    bool askedAgain_ = false;
};

}  // namespace rebus
