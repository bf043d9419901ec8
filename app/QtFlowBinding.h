#pragma once

#include <QObject>
#include <array>

#include "flow/FlowBinding.h"
#include "flow/WindowFlow.h"

class QWidget;

namespace rebus {

// Carries WindowFlow's decisions out on the real windows and reports close
// requests and activation back; never acts on a close request itself.
class QtFlowBinding : public QObject, public FlowBinding {
public:
    QtFlowBinding() = default;

    void attach(WindowFlow& flow) { flow_ = &flow; }
    void adopt(WindowId id, QWidget* window);

    void showWindow(WindowId window) override;
    void raiseWindow(WindowId window) override;
    void hideWindow(WindowId window) override;
    void activateWindow(WindowId window) override;
    void stopEventLoop() override;
    [[noreturn]] void terminateProcess() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowFlow* flow_ = nullptr;
    std::array<QWidget*, kCreationOrder.size()> windows_{};
    std::array<bool, kCreationOrder.size()> shownBefore_{};
};

}  // namespace rebus
