#include "app/EntryActivation.h"

namespace rebus {

EntryResponse respond(const EntryActivation& a) {
    if (!a.programInFront) return EntryResponse::PassOn;
    // Passed on, the activation would bring the minimised window back.
    if (a.windowMinimized) return EntryResponse::MinimiseProgram;
    if (a.windowManagersOwn) return EntryResponse::PassOn;
    if (!a.pressesWatched) return EntryResponse::MinimiseProgram;
    const bool followsClick = a.msSincePress && *a.msSincePress >= 0 && *a.msSincePress <= kClickToActivationMs;
    return followsClick ? EntryResponse::MinimiseProgram : EntryResponse::PassOn;
}

}  // namespace rebus
