#pragma once

#include <cstdint>
#include <optional>

namespace rebus {

// Tells the focus notices that one focus request of the program's own caused
// from all others, by the request's sequence number: the server stamps each
// event with the number of the last request of ours it has carried out.
// Notices from other clients' doing that follow at once carry the same
// number, so the request's notices end with its focus-in; and should that
// never come (the window went away first), a notice stamped by any later
// request of ours shows that the request's own are all in. No stale number
// can take a notice it did not cause.
class OwnFocusNotices {
public:
    void expect(uint32_t sequence) { sequence_ = sequence; }
    bool expecting() const { return sequence_.has_value(); }

    // Whether the notice (a focus-in or focus-out, stamped `sequence`, the
    // full number) is the request's own.
    bool claims(uint32_t sequence, bool focusIn) {
        if (!sequence_) return false;
        if (static_cast<int32_t>(sequence - *sequence_) > 0) sequence_.reset();
        if (sequence != sequence_) return false;
        if (focusIn) sequence_.reset();
        return true;
    }

private:
    std::optional<uint32_t> sequence_;
};

}  // namespace rebus
