#pragma once

#include <chrono>
#include <thread>

namespace rebus::desktop {

// Polls `condition` until it holds or `limit` has passed; the result of the
// last poll. Bounds are generous: they only stop a test that would hang.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20),
               std::chrono::milliseconds interval = std::chrono::milliseconds(100)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace rebus::desktop
