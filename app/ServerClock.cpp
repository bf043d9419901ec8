/*
 * Converts between server and local time by their distance from one anchor, a pair of readings
 * that observe replaces.
 */
#include "app/ServerClock.h"

#include "flow/Timings.h"

namespace rebus {

namespace {

// The signed distance between two server times, right across the wrap.
qint64 since(uint32_t from, uint32_t to) { return static_cast<int32_t>(to - from); }

}  // namespace

void ServerClock::observe(uint32_t server, qint64 local) {
    // With an anchor of server 1000 at local 5000, an event stamped 1200 is expected at 5200; read
    // at 5150, it was prompter and becomes the anchor.
    const bool prompter = anchor_ && local < anchor_->local + since(anchor_->server, server);
    const bool old = anchor_ && local - anchor_->readAt > timing::kClockAnchorKeptMs;
    if (!anchor_ || prompter || old) anchor_ = Anchor{server, local, local};
}

std::optional<qint64> ServerClock::toLocal(uint32_t server) const {
    if (!anchor_) return std::nullopt;
    return anchor_->local + since(anchor_->server, server);
}

std::optional<uint32_t> ServerClock::toServer(qint64 local) const {
    if (!anchor_) return std::nullopt;
    return anchor_->server + static_cast<uint32_t>(local - anchor_->local);
}

}  // namespace rebus
