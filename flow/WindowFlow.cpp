#include "flow/WindowFlow.h"

#include <algorithm>
#include <exception>

#include "flow/Transitions.h"

namespace rebus {

WindowFlow::WindowFlow(FlowBinding& binding) : binding_(binding) {}

void WindowFlow::windowCreated(WindowId window, MainWindowState initialState) {
    if (!main_) {
        main_ = window;
        mainState_ = initialState;
    }
}

void WindowFlow::startupComplete() {
    if (runState_ == RunState::Starting) runState_ = RunState::Waiting;
}

void WindowFlow::Show(WindowId window) {
    if (!visible_[indexOf(window)]) {
        visible_[indexOf(window)] = true;
        if (window == main_) mainState_ = MainWindowState::Normal;
        bringToTop(window);
        binding_.showWindow(window);
    } else {
        bringToTop(window);
        binding_.raiseWindow(window);
    }
    active_ = window;
}

void WindowFlow::Hide(WindowId window) {
    if (!visible_[indexOf(window)]) return;
    visible_[indexOf(window)] = false;
    std::erase(stacking_, window);
    binding_.hideWindow(window);
    if (active_ == window) {
        active_.reset();
        if (!stacking_.empty()) {
            active_ = stacking_.back();
            binding_.activateWindow(*active_);
        }
    }
}

void WindowFlow::Close(WindowId window) {
    if (window == main_)
        endByRoadA();
    else
        Hide(window);
}

void WindowFlow::TerminateNow() {
    binding_.terminateProcess();
    std::terminate();  // a binding that returned from ending the process is broken
}

bool WindowFlow::runHandler(WindowId window, std::string_view handler) {
    const Transition* t = findTransition(window, handler);
    if (!t) return false;
    for (int i = 0; i < t->stepCount; ++i) {
        const FlowStep& step = t->steps[i];
        switch (step.op) {
        case FlowOp::Show: Show(step.window); break;
        case FlowOp::Hide: Hide(step.window); break;
        case FlowOp::Close: Close(step.window); break;
        case FlowOp::TerminateNow: TerminateNow();
        }
    }
    return true;
}

void WindowFlow::closeRequested(WindowId window) {
    Close(window);
    // A close request that leaves nothing of the program on the screen asks
    // to leave the quiz: the run must not go on invisibly.
    if (runState_ == RunState::Running && stacking_.empty()) endByRoadA();
}

void WindowFlow::taskbarRestored() {
    if (runState_ == RunState::Waiting && mainState_ == MainWindowState::Minimized && main_ &&
        !visible(*main_)) {
        runState_ = RunState::Running;
        mainState_ = MainWindowState::Normal;
        Show(*main_);
        return;
    }
    // The program as a whole comes back: the windows that were visible reappear.
    if (!programMinimized_) return;
    programMinimized_ = false;
    for (WindowId w : stacking_) binding_.restoreWindow(w);
    if (active_) binding_.activateWindow(*active_);
}

void WindowFlow::taskbarMinimized() {
    if (runState_ != RunState::Running || programMinimized_) return;
    programMinimized_ = true;
    for (WindowId w : stacking_) binding_.hideWindow(w);
}

void WindowFlow::taskbarCloseRequested() {
    if (main_) Close(*main_);
}

void WindowFlow::sessionEnding() { endByRoadA(); }

void WindowFlow::activated(WindowId window) {
    // While the program is minimised its windows are on their way off the
    // screen: a focus the desktop passes among them is no choice of the user.
    if (!visible(window) || programMinimized_) return;
    active_ = window;
    bringToTop(window);
}

void WindowFlow::taskbarActivated() {
    if (active_ && !programMinimized_) binding_.activateWindow(*active_);
}

void WindowFlow::endByRoadA() {
    if (runState_ == RunState::Ending) return;
    runState_ = RunState::Ending;
    binding_.stopEventLoop();
}

void WindowFlow::bringToTop(WindowId window) {
    std::erase(stacking_, window);
    stacking_.push_back(window);
}

}  // namespace rebus
