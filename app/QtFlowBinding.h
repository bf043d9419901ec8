#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/FirstPaint.h"
#include "flow/FlowBinding.h"
#include "flow/WindowFlow.h"

class QWidget;
class QWindow;

namespace rebus {

class ActiveWindowWatch;
class FrameWatch;

// Carries WindowFlow's decisions out on the real windows and reports close
// requests and activation back; never acts on a close request itself.
class QtFlowBinding : public QObject, public FlowBinding {
public:
    QtFlowBinding();
    ~QtFlowBinding() override;

    void attach(WindowFlow& flow) { flow_ = &flow; }
    void adopt(WindowId id, QWidget* window);
    // How the program as a whole is minimised (its task-bar entry does it):
    // a window minimised by the window manager's own command takes the
    // whole program with it.
    void onWindowMinimized(std::function<void()> minimizeProgram) { minimizeProgram_ = std::move(minimizeProgram); }
    // Every window shown from now on tells the window manager that its size
    // is fixed (its least and largest sizes are its own): a tiling window
    // manager then floats it at that size, rather than stretching it over
    // its tile with the layout in a corner.
    void keepWindowSizes() { keepSizes_ = true; }

    void showWindow(WindowId window) override;
    void raiseWindow(WindowId window) override;
    void hideWindow(WindowId window) override;
    void restoreWindow(WindowId window) override;
    void activateWindow(WindowId window) override;
    void stopEventLoop() override;
    [[noreturn]] void terminateProcess() override;

    // The window the binding asked to activate and that the window manager
    // has not activated yet: the desktop may pass the focus elsewhere
    // meanwhile (to the task-bar entry, say), which is no act of the user.
    std::optional<WindowId> pendingActivation() const { return pending_; }
    // Whether one of the program's windows held the focus last, with the
    // program in front all the while.
    // Or whether the window manager calls one of them active while the
    // program holds no focus (a shaded window), the entry aside.
    bool programInFront() const;
    // The window of another program that was active last, 0 when none (X11).
    uint32_t lastOtherActive() const;
    // The window the window manager names active as it changes (X11 with an
    // entry only), with the server time of the change.
    void onActiveWindowChanged(std::function<void(uint32_t active, uint32_t time)> call);
    // The window the window manager names active now, as last read (X11 with
    // an entry only; 0 otherwise).
    uint32_t activeWindow() const;
    // The program's task-bar entry, whose activation programInFront judges;
    // none once it is gone.
    void setTaskbarEntry(QWidget* entry);
    // When each shown window is first painted.
    const FirstPaint& firstPaint() const { return firstPaint_; }
    // Whether the window is hidden by the flow but still on the screen,
    // waiting for the window shown in its place to be painted.
    bool retiring(const QWindow* window) const;
    bool retiringAny() const { return !retiring_.empty(); }
    // Whether one of the program's windows has just left the screen: the
    // window manager passes the focus on then, to any window it likes (the
    // task-bar entry too), which is no act of the user.
    bool windowJustLeft() const;
    // Whether the window manager has minimised one of the windows on the
    // screen, which the toolkit may not have reported yet: it passes the
    // focus on at once, before its notice of the minimise arrives (X11 only).
    bool windowManagerMinimizedOne() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* windowOf(WindowId id) const { return windows_[indexOf(id)]; }
    void keepOffTaskbar(WindowId id) const;
    void releaseHiddenBesides(WindowId shown);
    void keepSizeOf(QWidget* window) const;
    void bringForward(WindowId id);
    // Under Wayland: maps the window anew where the compositor has not
    // activated it as asked; `activeBefore`: the window active as it was.
    void mapAnewIfNotActivated(WindowId id, const QWidget* activeBefore);
    // Puts a hidden window's frame back where it stood when it was hidden.
    void returnToPlace(WindowId id);
    // The window the player was using when a window is shown: the active one,
    // or the one last active if a handler has just hidden it.
    QWidget* playersWindow(const QWidget* shown) const;
    void applicationStateChanged(Qt::ApplicationState state);
    void retire();
    bool ownWindow(const QWindow* window) const;
    // A Wayland compositor that tiles (sway) stretches a window over its tile
    // as it maps it, within a reaction time of its first paint, sooner than
    // any player can (timing::kReactionMs): from then on every window says
    // that its size is fixed, and this one is mapped anew, to float at its
    // own size.
    void resizedByCompositor(WindowId id);

    WindowFlow* flow_ = nullptr;
    std::array<QWidget*, kCreationOrder.size()> windows_{};
    std::array<Qt::WindowStates, kCreationOrder.size()> stateWhenHidden_{};
    // Where each window's frame stood when the program hid it. A window
    // manager that leaves the frame's extents on a withdrawn window (mutter)
    // makes the toolkit place it that much higher on its next map.
    std::array<std::optional<QPoint>, kCreationOrder.size()> placeWhenHidden_{};
    // The window manager's states that the toolkit does not keep (X11 atoms).
    std::array<std::vector<uint32_t>, kCreationOrder.size()> userStatesWhenHidden_{};
    std::function<void()> minimizeProgram_;
    std::optional<WindowId> pending_;
    QPointer<QWidget> lastActive_;
    bool inFront_ = false;
    bool keepSizes_ = false;
    // Each window's size as the program last showed it anew.
    std::array<QSize, kCreationOrder.size()> sizeAsShown_{};
    std::unique_ptr<FrameWatch> frameWatch_;
    std::unique_ptr<ActiveWindowWatch> activeWatch_;
    FirstPaint firstPaint_;
    std::vector<WindowId> retiring_;
    // Windows the program has taken off the screen since they were last
    // shown. A window never shown is not among them: it may have a native
    // window already, made to learn its frame before its first map.
    std::array<bool, kCreationOrder.size()> leftBehind_{};
    std::optional<qint64> lastLeft_;
};

}  // namespace rebus
