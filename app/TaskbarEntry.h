#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "flow/EntryPolicy.h"

namespace rebus {

class EntryX11Events;
class PointerPressWatch;
class QtFlowBinding;
class WindowFlow;

// The program's one task-bar entry: a window that is never seen (it has an
// empty shape) and stands for the whole program, so that the quiz shows one
// entry whichever of its windows are open, even when none is. Its restore,
// minimise and close are reported to the flow; the program's real windows
// stay out of the task bar. What each of the desktop's doings means is the
// policy's (EntryPolicy): this carries its actions out on the real windows.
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

private:
    // Hands the event to the policy and carries its actions out; false when
    // the toolkit is not to be told of the event.
    bool deliver(const EntryEvent& event);
    bool carryOut(const EntryAction& action);
    void waitFor(EntryAction::Due due, int ms);
    void activatedByDesktop();
    ServerTime serverNow() const;

    WindowFlow& flow_;
    QtFlowBinding& binding_;
    bool onX11_;
    std::unique_ptr<EntryPolicy> policy_;
    std::unique_ptr<PointerPressWatch> input_;
    std::unique_ptr<EntryX11Events> x11Events_;
    std::function<void()> noMinimisedWindows_;
};

// The entry's title: the program file's name up to its first dot, capitalised.
QString taskbarTitle(const QString& programPath);

}  // namespace rebus
