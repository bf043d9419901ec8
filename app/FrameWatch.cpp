#include "app/FrameWatch.h"

#include <QCoreApplication>
#include <algorithm>
#include <xcb/xcb.h>

#include "app/X11Window.h"
#include "screens/Form.h"

namespace rebus {

FrameWatch::FrameWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

FrameWatch::~FrameWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FrameWatch::await(screens::Form* form) {
    if (!form->awaitsFrame()) return;
    waiting_.emplace_back(form);
    neverShown_.emplace_back(form);
    x11::requestFrameExtents(form);
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Every event of the program passes here: nothing to do is decided first.
    if ((waiting_.empty() && neverShown_.empty()) || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr uint8_t kSynthetic = 0x80;
    if (event->response_type == (XCB_CONFIGURE_NOTIFY | kSynthetic)) {
        std::erase_if(neverShown_, [](const QPointer<screens::Form>& f) { return !f || f->isVisible(); });
        const auto* notice = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        return std::any_of(neverShown_.begin(), neverShown_.end(), [notice](const QPointer<screens::Form>& f) {
            return f->internalWinId() == notice->window;
        });
    }
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notice->state != XCB_PROPERTY_NEW_VALUE || !x11::isFrameExtents(notice->atom)) return false;
    for (const QPointer<screens::Form>& form : waiting_)
        if (form && form->internalWinId() == notice->window) {
            answered(form);
            break;
        }
    return false;  // the toolkit learns the frame from the same notice
}

void FrameWatch::answered(screens::Form* form) {
    std::erase_if(waiting_, [form](const QPointer<screens::Form>& f) { return !f || f == form; });
    // Shown before the answer came, the window fits itself to its frame.
    if (form->isVisible() || !form->awaitsFrame()) return;
    const auto frame = x11::frameExtents(form);
    if (!frame) return;
    const QPoint outer = form->pos();  // no frame is known yet: the frame's corner
    form->fitFrame(*frame);
    // Once the frame is known the window's position is its client area's:
    // the frame's corner stays at the designed place.
    form->move(outer + QPoint(frame->left(), frame->top()));
}

}  // namespace rebus
