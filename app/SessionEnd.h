#pragma once

#include <QObject>

class QSocketNotifier;

namespace rebus {

class WindowFlow;

// Ends the run by closing the main window when the session really ends: the
// session manager's last word to the program (a log-out it did not cancel),
// SIGTERM (the system shutting down) and SIGHUP (the terminal gone). Asking
// the program to save its data is no end: a log-out may still be cancelled.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(WindowFlow& flow);
    ~SessionEnd() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void signalArrived();

    WindowFlow& flow_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace rebus
