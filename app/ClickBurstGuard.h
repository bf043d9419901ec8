#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWindow;

namespace rebus {

// A window that a click has just shown takes no press from the rest of that
// click's burst: the second press of a double click on "Далее" would
// otherwise land on the next window's own "Далее" under the pointer and skip
// a question. A press belongs to the burst while it comes within the
// desktop's double-click time of the burst's last press and within its
// double-click distance of the click that showed the window. Deliberate
// single clicks are never swallowed.
class ClickBurstGuard : public QObject {
public:
    ClickBurstGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inBurst(const QMouseEvent& press) const;

    ulong releaseTime_ = 0;
    QPointF releasePos_;
    bool lastInputWasClick_ = false;
    QPointer<QWindow> shielded_;  // shown by the last click
    ulong burstTime_ = 0;
    QPointF burstPos_;
    bool swallowRelease_ = false;
};

}  // namespace rebus
