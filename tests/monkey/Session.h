#pragma once

#include <functional>
#include <memory>

#include "app/QtFlowBinding.h"
#include "flow/WindowFlow.h"
#include "screens/forms/Windows.h"

namespace rebus::monkey {

// The real binding, except that ending the process is a test failure: the
// monkey never presses a button whose handler calls TerminateNow (Закрыть on
// Form2, Form3, Form4, Form7 and Form10), so reaching it means the monkey's
// own guard let an event through. Unwinding out of a Qt signal instead would
// leave Qt's state undefined, and std::exit would end the test.
class GuardedBinding : public QtFlowBinding {
public:
    explicit GuardedBinding(std::function<void()> onTerminate) : onTerminate_(std::move(onTerminate)) {}
    [[noreturn]] void terminateProcess() override;

private:
    std::function<void()> onTerminate_;
};

// One run of the quiz as the program starts it: a fresh score, the nine
// windows built and Form1 shown by the first restore of the task-bar entry.
// With smallPictures, each JPEG picture is a small plain stand-in: decoding
// the carried megapixels again for every run would take most of the time,
// and the pictures have tests of their own.
class Session {
public:
    Session(std::function<void()> onTerminate, bool smallPictures);
    ~Session();

    WindowFlow& flow() { return flow_; }
    // Handles events until every window the flow has hidden has left the
    // screen: the binding keeps it there until the window shown in its
    // place is painted.
    void settle();
    screens::Windows& windows() { return *windows_; }

private:
    GuardedBinding binding_;
    WindowFlow flow_;
    std::unique_ptr<screens::Windows> windows_;  // gone before the flow and binding
};

}  // namespace rebus::monkey
