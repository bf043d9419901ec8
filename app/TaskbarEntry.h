#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/EntryStart.h"

namespace rebus {

class EntryFocusOrder;
class PointerPressWatch;
class QtFlowBinding;
class WindowFlow;

// The program's one task-bar entry: a window that is never seen (it has an
// empty shape) and stands for the whole program, so that the quiz shows one
// entry whichever of its windows are open, even when none is. Its restore,
// minimise and close are reported to the flow; the program's real windows
// stay out of the task bar. Like any task-bar button, a click on it while the
// program is in front minimises the program, and a click while it is
// minimised brings it back. The window manager activates the entry alike for
// a click on its button and for other requests (a command, Alt+Tab choosing
// it): only an activation that follows a pointer press on the display is
// taken for a click, and one that follows a key for a window switcher's
// choice, which leaves the program in front for the one used before.
class TaskbarEntry : public QWidget {
public:
    TaskbarEntry(WindowFlow& flow, QtFlowBinding& binding, const QString& title, const QIcon& icon);
    ~TaskbarEntry() override;

    // Shows the entry minimised: the run begins with no window on the screen.
    // Under Wayland, which tells no client of its restore and lets none hide
    // a window from its task bar, there is no entry: the run begins restored.
    void present();
    // Minimises the program as a whole (X11 only).
    void minimizeProgram();
    // Called when the window manager turns out to keep no window minimised
    // (a tiling one, as i3): the entry gives way and the run begins restored.
    void onNoMinimisedWindows(std::function<void()> call) { noMinimisedWindows_ = std::move(call); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void activatedByDesktop();
    // Goes on to the program's active window once the window manager is done
    // with what it passed the focus here for.
    void passOnOnceSettled();
    // The window manager has shown the entry and left it shown, asked twice
    // to minimise it: an entry that covers its tile unseen is no use, and no
    // restore would ever come.
    void giveWay();
    // The window manager mapped the entry as a normal window and has had
    // time to minimise it: asked again if it has not.
    void askAgainIfStillShown();

    WindowFlow& flow_;
    QtFlowBinding& binding_;
    bool presented_ = false;
    // What the window manager has done with the entry since it was presented.
    EntryStart start_;
    std::unique_ptr<PointerPressWatch> presses_;
    // When an activation of the entry last brought the program forward.
    std::optional<qint64> broughtForward_;
    std::unique_ptr<EntryFocusOrder> focusOrder_;
    std::function<void()> noMinimisedWindows_;
};

// The entry's title: the program file's name up to its first dot, capitalised.
QString taskbarTitle(const QString& programPath);

}  // namespace rebus
