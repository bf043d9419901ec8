#include "screens/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace rebus::screens {

namespace {

// QWidget::focusNextPrevChild is protected; the window's focus chain is what
// the arrow keys walk, exactly as Tab does. The window is no FocusWalker, so
// the call goes through a pointer to QWidget's member, not a cast.
struct FocusWalker : QWidget {
    static bool walk(QWidget* window, bool next) {
        bool (QWidget::*step)(bool) = &FocusWalker::focusNextPrevChild;
        return (window->*step)(next);
    }
};

}  // namespace

bool handleButtonKey(QAbstractButton* button, QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier) return false;
        // At once, so that keys typed next are handled after the click.
        button->click();
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return FocusWalker::walk(button->window(), true);
    case Qt::Key_Left:
    case Qt::Key_Up:
        return FocusWalker::walk(button->window(), false);
    default:
        return false;
    }
}

}  // namespace rebus::screens
