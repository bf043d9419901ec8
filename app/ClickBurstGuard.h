#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "flow/InputGuard.h"

class QKeyEvent;
class QWindow;

namespace rebus {

class FirstPaint;

// Holds input back from a window just shown, and keys held down across a
// window change: what InputGuard decides, on the toolkit's windows and events.
class ClickBurstGuard : public QObject {
public:
    // `retiring`: whether the program has hidden a window that is still on
    // the screen. `keyDown`: whether the key with a native scan code is down
    // on the keyboard now; without an answer a key is let go at its first
    // release not marked as a repeat.
    using KeyDown = std::function<std::optional<bool>(quint32 nativeScanCode)>;
    ClickBurstGuard(const FirstPaint& firstPaint, std::function<bool(const QWindow*)> retiring = {},
                    KeyDown keyDown = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool deliver(const GuardEvent& event);
    void forget(QObject* window);

    KeyDown keyDown_;
    InputGuard guard_;
};

}  // namespace rebus
