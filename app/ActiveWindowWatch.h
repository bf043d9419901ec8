#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace rebus {

// Follows the window the window manager calls active (_NET_ACTIVE_WINDOW on
// the root window), which can be one of the program's windows while the
// program holds no focus: xfwm4 keeps a shaded window active but gives the
// focus to its frame, since the window itself is unmapped.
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

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void update();

    uint32_t skipped_;
    std::function<bool(uint32_t)> own_;
    uint32_t last_ = 0;
    uint32_t lastOther_ = 0;
};

}  // namespace rebus
