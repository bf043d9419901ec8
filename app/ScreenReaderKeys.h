#pragma once

#include <QDBusConnection>
#include <QObject>

class QKeyEvent;

namespace rebus {

// Each key goes by the screen reader before the quiz acts on it, so that a
// key the reader takes for itself ("where am I" on the keypad) never presses
// a button. The toolkit's own bridge asks the reader with a 100 ms limit and,
// when an answer is late, hands every key still waiting to the program: on a
// busy machine a reader's command then also pressed the focused button, or
// skipped a question. Here a key acts only once the reader has answered that
// it leaves the key alone; a key it does not answer in time is dropped, as
// one it took.
class ScreenReaderKeys : public QObject {
public:
    ~ScreenReaderKeys() override;

    // A key the window system delivered to `receiver`: true when it waits
    // for the reader's answer (and is handed on later, or not at all);
    // false when no reader listens and it goes on at once.
    bool hold(QObject* receiver, const QKeyEvent& key);

private:
    bool connected();

    enum class Bus { Unknown, Connected, Missing };
    Bus bus_ = Bus::Unknown;
    QDBusConnection connection_{QString()};
};

}  // namespace rebus
