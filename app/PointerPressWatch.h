#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/FirstPaint.h"
#include "app/ServerClock.h"
#include "flow/EntryPolicy.h"

class QSocketNotifier;
struct xcb_connection_t;

namespace rebus {

// Learns of every pointer button press and release, every touch begin and
// end, and every key press and release on the display, whichever window they
// go to (X11, through XInput 2's raw events on the root window). A click on a
// task-bar button is a press and a release on the panel, another program's
// window, which no other event tells this program of; a window switcher
// (Alt+Tab) reads the keys under a grab of its own. Each is told on as it is
// read, stamped with the moment it happened by the server, never which key or
// button it was. Reads on a connection of its own, watched on the thread that
// creates it; the toolkit's connection is left alone. Keeps the server's
// clock against the program's, for the policy's "now".
class PointerPressWatch : public QObject {
public:
    using Deliver = std::function<void(const EntryEvent&)>;
    PointerPressWatch(Deliver deliver, MsClock clock = steadyClock());
    ~PointerPressWatch() override;

    // Whether the display tells of presses: false without an X server or
    // without XInput 2.2.
    bool watching() const { return notifier_ != nullptr; }
    // Tells on what the server has sent so far.
    void drain();
    // The server's time now, from the promptest reading seen lately; nothing
    // without a connection.
    std::optional<ServerTime> serverNow() const;

private:
    // One round trip that the server stamps: a property of a window of our
    // own, changed by nothing.
    void readServerTime(uint32_t root);

    Deliver deliver_;
    MsClock clock_;
    xcb_connection_t* connection_ = nullptr;
    uint8_t opcode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    ServerClock serverClock_;
};

}  // namespace rebus
