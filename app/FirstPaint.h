#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

namespace rebus {

// Milliseconds on a steady clock; tests give their own.
using MsClock = std::function<qint64()>;
MsClock steadyClock();

// When each window that has just been shown is first wholly painted: its
// first paint after it was shown, done while it is on the screen. A window
// is followed from its show until it is hidden again.
class FirstPaint : public QObject {
public:
    // `follows`: which windows to follow; by default every window but menus
    // and tool tips, which open under the pointer and are meant to be used at once.
    using Follows = std::function<bool(const QWindow*)>;
    explicit FirstPaint(MsClock clock = steadyClock(), Follows follows = {});

    // Whether a shown window waits for its first paint.
    bool awaited(const QWindow* window) const;
    bool anyAwaited() const;
    // When the window was first painted since it was last shown; nothing for
    // a window that waits or that is not followed.
    std::optional<qint64> paintedAt(const QWindow* window) const;
    qint64 now() const { return clock_(); }
    // Called once a window is painted, or no longer awaited since it was
    // hidden before its paint.
    void onSettled(std::function<void()> settled) { settled_ = std::move(settled); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Shown {
        QPointer<QWindow> window;
        std::optional<qint64> paintedAt;
        bool stampQueued = false;
    };
    Shown* find(const QWindow* window);
    const Shown* find(const QWindow* window) const;
    void painted(QWindow* window);

    MsClock clock_;
    Follows follows_;
    std::vector<Shown> shown_;
    std::function<void()> settled_;
};

}  // namespace rebus
