/*
 * Plays random input into a quiz session, one event at a time. step() draws a visible window, then
 * a kind of event by weight, and the chosen helper draws the details, delivers the event through
 * Qt and returns a line telling what it did or why it held back. playable() must be true before
 * each step(). The draws share one generator, so adding, dropping or reordering one changes what a
 * given seed plays.
 */
#include "tests/monkey/Monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "flow/Transitions.h"
#include "tests/monkey/Texts.h"

namespace rebus::monkey {

namespace {

std::vector<WindowId> visibleWindows(Session& session)
{
    std::vector<WindowId> shown;
    for (WindowId id : kCreationOrder)
        if (session.flow().visible(id)) shown.push_back(id);
    return shown;
}

std::string where(WindowId id, const QWidget* widget)
{
    std::string s(nameOf(id));
    // A control named Edit1 adds ".Edit1" to the window's name; the window itself, a null widget
    // or an unnamed child leaves the name alone.
    if (widget && !widget->objectName().isEmpty() && !widget->isWindow()) s += "." + widget->objectName().toStdString();
    return s;
}

// The widget that keys go to: the focus widget when it is in the window,
// else the window itself.
QWidget* keyTarget(Session& session, WindowId id)
{
    QWidget* window = &session.windows()[id];
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// Each character as its own key press carrying that text, as a keyboard
// layout delivers it (QTest::keyClicks knows only ASCII).
void typeText(QWidget* target, const QString& text)
{
    // Goes by UTF-16 unit, so a character outside the basic plane arrives as two presses, one for
    // each surrogate.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

}  // namespace

bool endsProcess(Session& session, const QWidget* widget)
{
    // Handlers are tied to controls by name: "Button1Click" loses its last 5 characters and gives
    // "Button1", looked up in the transition's window. One TerminateNow among the steps is enough,
    // whatever the other steps do.
    for (const Transition& t : transitions()) {
        bool terminates = false;
        for (int i = 0; i < t.stepCount; ++i) terminates |= t.steps[std::size_t(i)].op == FlowOp::TerminateNow;
        if (!terminates || !t.handler.ends_with("Click")) continue;
        const std::string control(t.handler.substr(0, t.handler.size() - 5));
        const QWidget* button = session.windows()[t.window].windowed(control);
        // Climbs through the parents, so a child inside the button counts as the button. A null
        // widget matches nothing.
        for (const QWidget* w = widget; w; w = w->parentWidget())
            if (w == button) return true;
    }
    return false;
}

bool Monkey::playable(Session& session)
{
    // Form10 alone offers only its Закрыть, which ends the process.
    const std::vector<WindowId> shown = visibleWindows(session);
    // step() depends on the test for an empty list: below(0) would ask for a number from 0 to -1.
    return session.flow().runState() == RunState::Running && !shown.empty() &&
           !(shown.size() == 1 && shown[0] == WindowId::Form10);
}

std::string Monkey::step(Session& session)
{
    const std::vector<WindowId> shown = visibleWindows(session);
    const WindowId id = shown[std::size_t(below(int(shown.size())))];
    // Weights in percent: 40 clicks, 25 keys, 28 texts, 4 menu items, 3 close requests. A kind of
    // 95, say, fails the first three tests and goes to menu(), which ignores the window drawn.
    const int kind = below(100);
    if (kind < 40) return click(session, id);
    if (kind < 65) return key(session, id);
    if (kind < 93) return text(session, id);
    if (kind < 97) return menu(session);
    return closeRequest(session, id);
}

std::string Monkey::click(Session& session, WindowId id)
{
    QWidget* window = &session.windows()[id];
    QPoint at;
    // Mostly on a control, so that buttons and fields get pressed often;
    // sometimes anywhere in the window.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    std::vector<QWidget*> seen;
    for (QWidget* c : controls)
        if (c->isVisible() && !c->objectName().isEmpty()) seen.push_back(c);
    if (!seen.empty() && chance(70)) {
        QWidget* c = seen[std::size_t(below(int(seen.size())))];
        // The point is kept in window coordinates. max(1, ...) gives below() a valid range even
        // for a control of zero width or height.
        at = c->mapTo(window, QPoint(below(std::max(1, c->width())), below(std::max(1, c->height()))));
    } else {
        at = QPoint(below(std::max(1, window->width())), below(std::max(1, window->height())));
    }
    // What lies at the point may be a child of the chosen control or another widget covering it,
    // so the check for ending the process has to look at this target, not at the control drawn
    // above.
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    if (endsProcess(session, target)) return "skipped: click on " + where(id, target);
    const QPoint local = target->mapFrom(window, at);
    const bool twice = chance(10);
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
        QTest::mouseClick(target, chance(90) ? Qt::LeftButton : Qt::RightButton, {}, local);
    return std::string(twice ? "double click" : "click") + " on " + where(id, target) + " at " +
           std::to_string(local.x()) + "," + std::to_string(local.y());
}

std::string Monkey::key(Session& session, WindowId id)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
        {Qt::Key_F10, {}, "F10"},
        {Qt::Key_Menu, {}, "Menu"},
    };
    const Key& k = keys[below(int(std::size(keys)))];
    QWidget* target = keyTarget(session, id);
    // These keys can press a focused button just as a click does, so they need the same check as
    // click().
    const bool activates = k.key == Qt::Key_Return || k.key == Qt::Key_Enter || k.key == Qt::Key_Space;
    if (activates && endsProcess(session, target)) return std::string("skipped: ") + k.name + " on " + where(id, target);
    QTest::keyClick(target, k.key, k.mods);
    return std::string("key ") + k.name + " on " + where(id, target);
}

std::string Monkey::text(Session& session, WindowId id)
{
    const std::vector<QString>& all = texts();
    // The megabyte is slow to lay out: now and then, not every few events.
    std::size_t pick = std::size_t(below(int(all.size())));
    // The second draw is made only when the megabyte was picked; 95 times in 100 it then gives way
    // to text 0.
    if (pick == megabyteText() && !chance(5)) pick = 0;
    const QString& s = all[pick];
    QWidget* target = keyTarget(session, id);
    // Gives the size of the whole text, even when the typed case below sends only its first 48
    // units.
    const std::string what = "text #" + std::to_string(pick) + " (" + std::to_string(s.size()) + " UTF-16 units)";
    switch (below(3)) {
    case 0:
        // Typed key by key; long texts only in part.
        typeText(target, s.left(48));
        return "typed " + what + " into " + where(id, target);
    case 1: {
        // An input method offers text only to a widget that asks for it, as
        // the platform's input context does.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        // The widget writes its answer into the query; one that leaves it unanswered yields an
        // invalid value, which reads as false.
        QApplication::sendEvent(target, &query);
        if (!query.value(Qt::ImEnabled).toBool()) return "no input method on " + where(id, target);
        QInputMethodEvent commit;
        commit.setCommitString(s);
        QApplication::sendEvent(target, &commit);
        return "composed " + what + " into " + where(id, target);
    }
    default:
        // The text stays on the clipboard after this event, so a later Ctrl+V or Shift+Insert from
        // key() can paste it again.
        QApplication::clipboard()->setText(s);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return "pasted " + what + " into " + where(id, target);
    }
}

std::string Monkey::menu(Session& session)
{
    screens::Form& form1 = session.windows()[WindowId::Form1];
    if (!session.flow().visible(WindowId::Form1)) return "menu: Form1 is hidden";
    // "Выход" ends the run, so it is rare.
    QAction* item = form1.menuItem(chance(5) ? "N3" : "N2");
    if (!item) return "menu: no such item";
    item->trigger();
    return "menu item " + item->objectName().toStdString() + " " + item->text().toStdString();
}

std::string Monkey::closeRequest(Session& session, WindowId id)
{
    // Closing the main window ends the run, and closing the last visible
    // window leaves nothing to play with: rarely.
    if (id == WindowId::Form1 && !chance(10)) return "close request for Form1 not sent";
    // For Form1 as the last window both draws must succeed: 10% of 15%, so about 1.5% of such
    // requests are sent.
    if (visibleWindows(session).size() == 1 && !chance(15)) return "close request for the last window not sent";
    // A window may refuse to close; the result is ignored, so the returned line reports a request,
    // not a closed window.
    session.windows()[id].close();
    return "close request for " + std::string(nameOf(id));
}

}  // namespace rebus::monkey
