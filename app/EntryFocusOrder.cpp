#include "app/EntryFocusOrder.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include "app/X11Window.h"

namespace rebus {

bool EntryFocusOrder::neededUnder(std::string_view windowManager) {
    return windowManager == "Xfwm4" || windowManager == "Openbox";
}

EntryFocusOrder::EntryFocusOrder(uint32_t entry, std::function<bool()> quiet)
    : entry_(entry), quiet_(std::move(quiet)), active_(x11::activeWindow()) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EntryFocusOrder::~EntryFocusOrder() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void EntryFocusOrder::activeChanged() {
    const uint32_t before = active_;
    const uint32_t now = x11::activeWindow();
    // Between two windows the window manager may call none active.
    if (!now) return;
    active_ = now;
    if (active_ == before || active_ == entry_ || !x11::ownWindow(active_)) return;
    if (!before || before == entry_ || x11::ownWindow(before) || !quiet_()) return;
    if (const auto pass = x11::passFocusThrough(entry_, active_)) {
        first_ = pass->first;
        second_ = pass->second;
    }
}

bool EntryFocusOrder::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (x11::isActiveWindow(notice->atom) && notice->window == x11::rootWindow()) activeChanged();
        return false;
    }
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) return false;
    // The focus left the window and came back: the toolkit is not told. The
    // pass ends with each request's focus-in: later notices may carry the
    // same sequence number when they come from other clients' requests.
    const bool in = type == XCB_FOCUS_IN;
    if (first_ && event->sequence == *first_) {
        if (in) first_.reset();
        return true;
    }
    if (second_ && event->sequence == *second_) {
        if (in) second_.reset();
        return true;
    }
    return false;
}

}  // namespace rebus
