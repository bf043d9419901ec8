#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWindow;

namespace rebus {

class FirstPaint;

// A window that a click or a key on the program has just shown takes no press
// meant for the window before it. A player who clicks "Далее" and goes on
// clicking, or clicks where "Принять" was a moment ago, aims at what was on
// the screen then: such a press would skip a question or lock an empty
// answer unseen. So such a window takes no press before it is wholly painted
// on the screen, none within a player's reaction time after, and none of a
// burst of quick presses that began then. A window the program has hidden,
// still on the screen until the next one is painted, takes none either.
// Keys are held back alike: Enter pressed twice on "Далее", or held down,
// would otherwise press the new window's focused button unseen. A key that
// was down as a window changed, or whose press was held back, acts on no
// window until it is let go, however long it is held: the server does not
// always mark its repeats as such, so where it can tell, the keyboard itself
// says whether the key is still down.
// Presses that come later, deliberate clicks, reach their windows as always;
// so do presses on windows the desktop brought back (the task bar's restore).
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
    struct Key {
        int key;
        quint32 scanCode;
    };
    static Key keyOf(const QKeyEvent& event);
    bool held(const QWindow* window);
    bool inBurst(const QWindow* window, const QMouseEvent& press) const;
    bool holdsBack(const QKeyEvent& event) const;
    bool letGo(const QKeyEvent& release) const;
    void noteInput(std::optional<Key> down = std::nullopt);

    const FirstPaint& firstPaint_;
    std::function<bool(const QWindow*)> retiring_;
    KeyDown keyDown_;
    bool handlingInput_ = false;
    std::optional<Key> keyDownWhileHandled_;
    std::vector<QPointer<QWindow>> shownByInput_;
    QPointer<QWindow> burstWindow_;
    ulong burstTime_ = 0;
    QPointF burstPos_;
    bool swallowRelease_ = false;
    std::optional<Key> heldKey_;  // held back until it is let go
};

}  // namespace rebus
