#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>

namespace rebus {

// Puts the X server's event times (milliseconds since the server started,
// wrapping after 49 days) on the program's own steady clock. An event is
// read some time after it happened, later still when it waits behind a long
// paint; the promptest reading seen lately gives the offset between the two
// clocks, so that a press is dated when it happened, not when it was read.
class ServerClock {
public:
    // An event the server stamped `server` was read at `local`.
    void observe(uint32_t server, qint64 local);
    // When an event stamped `server` happened, on the local clock; nothing
    // before the first reading.
    std::optional<qint64> toLocal(uint32_t server) const;
    // The server's time at the local moment `local`; nothing before the
    // first reading.
    std::optional<uint32_t> toServer(qint64 local) const;

private:
    struct Anchor {
        uint32_t server;
        qint64 local;
        qint64 readAt;
    };
    std::optional<Anchor> anchor_;
};

}  // namespace rebus
