#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <vector>

namespace rebus::screens {
class Form;
}

namespace rebus {

// Learns the frames of the windows described by their outer size before
// they are first shown. The window manager is asked once, at start-up, and
// answers in its own time by setting a property on the window; the answer
// is taken when its notice arrives, so the user-interface thread never waits
// for it. A window shown before any answer fits its size once it is framed
// (screens::Form).
//
// Some window managers (openbox) answer the request as if they had framed
// the window, with a synthetic ConfigureNotify that puts it at its frame's
// offsets in the full outer size. The toolkit would take that for the
// window's geometry, after the fit: until a window is first shown, such a
// notice is dropped.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch();
    ~FrameWatch() override;

    // Asks the window manager for the frame the window will get (X11 only).
    void await(screens::Form* form);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void answered(screens::Form* form);

    std::vector<QPointer<screens::Form>> waiting_;
    std::vector<QPointer<screens::Form>> neverShown_;
};

}  // namespace rebus
