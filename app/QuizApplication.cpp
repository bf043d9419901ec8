#include "app/QuizApplication.h"

#include <QAccessible>
#include <QKeyEvent>

namespace rebus {

bool QuizApplication::notify(QObject* receiver, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // A key reaches its window first; what the window hands to its widgets
    // has been past the reader already.
    if (key && event->spontaneous() && receiver->isWindowType() && QAccessible::isActive() &&
        readerKeys_.hold(receiver, static_cast<const QKeyEvent&>(*event)))
        return true;
    return QApplication::notify(receiver, event);
}

}  // namespace rebus
