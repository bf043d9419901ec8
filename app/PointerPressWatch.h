#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "app/FirstPaint.h"
#include "app/ServerClock.h"

class QSocketNotifier;
struct xcb_connection_t;

namespace rebus {

// Learns of every pointer button press and release and every touch begin and
// end on the display, whichever window they go to (X11, through XInput 2's
// raw events on the root window). A click on a task-bar button is a press and
// a release on the panel, another program's window, which no other event
// tells this program of. Key presses and releases are learnt alike: a window
// switcher (Alt+Tab) reads the keys under a grab of its own. Only when the
// last one came is kept, never which key or button it was: the moment it
// happened, by the server's stamp, not the moment it was read. Reads on a
// connection of its own, watched on the thread that creates it; the
// toolkit's connection is left alone.
class PointerPressWatch : public QObject {
public:
    explicit PointerPressWatch(MsClock clock = steadyClock());
    ~PointerPressWatch() override;

    // Whether the display tells of presses: false without an X server or
    // without XInput 2.2.
    bool watching() const { return notifier_ != nullptr; }
    // When the last press or release happened (on the clock given); reads
    // what the server has sent so far first.
    std::optional<qint64> lastPress();
    // When the last key press or release was read, alike.
    std::optional<qint64> lastKey();

private:
    void read();

    MsClock clock_;
    xcb_connection_t* connection_ = nullptr;
    uint8_t opcode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    ServerClock serverClock_;
    std::optional<uint32_t> last_;
    std::optional<uint32_t> lastKey_;
};

}  // namespace rebus
