#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace rebus {

// Follows the window the window manager calls active (_NET_ACTIVE_WINDOW on
// the root window), which can be one of the program's windows while the
// program holds no focus: xfwm4 keeps a shaded window active but gives the
// focus to its frame, since the window itself is unmapped. The program's one
// reader of that property: one round trip per change, told on to whoever
// follows the change.
class ActiveWindowWatch : public QAbstractNativeEventFilter {
public:
    // `skipped`: a window whose activation is not recorded (the task-bar
    // entry, whose activation is what is being judged); `own`: whether a
    // window is one of the program's.
    ActiveWindowWatch(uint32_t skipped, std::function<bool(uint32_t)> own);
    ~ActiveWindowWatch() override;

    // The last window other than the skipped one that was active; 0 when none.
    uint32_t lastActive() const { return last_; }
    // The last window of another program that was active; 0 when none.
    uint32_t lastOther() const { return lastOther_; }
    // The window active now, as last read; 0 when none.
    uint32_t current() const { return current_; }
    // Called with each new active window (0 between two) and the server
    // time of the change.
    void onChange(std::function<void(uint32_t active, uint32_t time)> call) { changed_ = std::move(call); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void update(uint32_t time);

    uint32_t skipped_;
    std::function<bool(uint32_t)> own_;
    uint32_t current_ = 0;
    uint32_t last_ = 0;
    uint32_t lastOther_ = 0;
    std::function<void(uint32_t, uint32_t)> changed_;
};

}  // namespace rebus
