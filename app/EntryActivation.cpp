/*
 * Answers one activation by tests in a fixed order, the first that holds deciding.
 */
#include "app/EntryActivation.h"

#include "app/Timings.h"

namespace rebus {

EntryResponse respond(const EntryActivation& a) {
    if (!a.programInFront) return EntryResponse::PassOn;
    // Passed on, the activation would bring the minimised window back.
    if (a.windowMinimized) return EntryResponse::MinimiseProgram;
    if (a.windowManagersOwn) return EntryResponse::PassOn;
    if (!a.pressesWatched) return EntryResponse::MinimiseProgram;
    // A missing or negative time is not close; the limit itself is. With both press and key close,
    // the press wins, being tested first.
    const auto within = [](const std::optional<qint64>& ms) {
        return ms && *ms >= 0 && *ms <= timing::kClickToActivationMs;
    };
    if (within(a.msSincePress)) return EntryResponse::MinimiseProgram;
    return within(a.msSinceKey) ? EntryResponse::LeaveProgram : EntryResponse::PassOn;
}

}  // namespace rebus
