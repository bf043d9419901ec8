/*
 * Rereads the active window from the server whenever the root window's property changes. The
 * native event filter picks out those notices and hands their time to update(), which stores the
 * value and tells the follower. The filter returns false throughout, so the toolkit still gets
 * each event.
 */
#include "app/ActiveWindowWatch.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include "app/X11Focus.h"
#include "app/X11Window.h"

namespace rebus {

ActiveWindowWatch::ActiveWindowWatch(uint32_t skipped, std::function<bool(uint32_t)> own)
    : skipped_(skipped), own_(std::move(own)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    x11::selectRootPropertyChanges();
    update(XCB_CURRENT_TIME);
}

ActiveWindowWatch::~ActiveWindowWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void ActiveWindowWatch::update(uint32_t time) {
    const uint32_t active = x11::activeWindow();
    current_ = active;
    // Told before last_ and lastOther_ change, so a follower that asks for them still gets the
    // windows from before this change.
    if (changed_) changed_(active, time);
    if (active == skipped_) return;
    last_ = active;
    if (active && !own_(active)) lastOther_ = active;
}

bool ActiveWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (x11::isActiveWindow(notice->atom) && notice->window == x11::rootWindow()) update(notice->time);
    return false;
}

}  // namespace rebus
