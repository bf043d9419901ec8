#pragma once

#include <string>
#include <vector>

#include "flow/FlowBinding.h"
#include "flow/WindowFlow.h"
#include "flow/WindowId.h"

namespace rebus::test {

// Thrown where the real binding would end the process.
struct ProcessTerminated {};

// Records what the controller asks of the toolkit, one line per call, e.g.
// "show Form2", "hide Form1", "raise Form9", "activate Form3", "stop", "terminate".
class FakeFlowBinding : public FlowBinding {
public:
    std::vector<std::string> calls;

    void showWindow(WindowId w) override { calls.push_back("show " + std::string(nameOf(w))); }
    void raiseWindow(WindowId w) override { calls.push_back("raise " + std::string(nameOf(w))); }
    void hideWindow(WindowId w) override { calls.push_back("hide " + std::string(nameOf(w))); }
    void restoreWindow(WindowId w) override { calls.push_back("restore " + std::string(nameOf(w))); }
    void activateWindow(WindowId w) override {
        calls.push_back("activate " + std::string(nameOf(w)));
    }
    void stopEventLoop() override { calls.push_back("stop"); }
    [[noreturn]] void terminateProcess() override {
        calls.push_back("terminate");
        throw ProcessTerminated{};
    }
};

// Start-up as the program does it: nine windows in creation order, Form1
// minimised, the others normal, all hidden.
inline void startUp(WindowFlow& flow) {
    for (WindowId w : kCreationOrder)
        flow.windowCreated(w, w == WindowId::Form1 ? MainWindowState::Minimized
                                                   : MainWindowState::Normal);
    flow.startupComplete();
}

}  // namespace rebus::test
