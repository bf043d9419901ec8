#include "app/EntryStart.h"

namespace rebus {

EntryStart::Step EntryStart::restoreReported(bool stale) {
    if (stale) return Step::None;
    if (iconicSeen_ || askedAgain_) return Step::Restored;
    // Mapped as a normal window before it was ever minimised: no restore by
    // the player. Asked again at once, mutter now and then applied the second
    // request after the player's restore and hid the quiz again, so only a
    // window manager that let the first request go is asked again, later.
    askedAgain_ = true;
    return Step::AskAgainLater;
}

EntryStart::Step EntryStart::askAgainDue(bool iconic) const {
    return iconicSeen_ || iconic ? Step::None : Step::AskAgain;
}

EntryStart::Step EntryStart::giveWayDue(bool shown, bool iconic) const {
    return !iconicSeen_ && shown && !iconic ? Step::GiveWay : Step::None;
}

}  // namespace rebus
