/*
 * Turns two kinds of X event into events for the entry's policy. Focus notices go to deliver_
 * whichever window they name, marked when they stem from an expected focus pass, and its answer
 * decides whether the toolkit sees them. A change of the entry's WM_STATE is reported too, but
 * passed on regardless.
 */
#include "app/EntryX11Events.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include "app/X11Window.h"

namespace rebus {

EntryX11Events::EntryX11Events(QWidget* entry, std::function<bool(const EntryEvent&)> deliver,
                               std::function<bool()> awaitsIconic)
    : entry_(entry), deliver_(std::move(deliver)), awaitsIconic_(std::move(awaitsIconic)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EntryX11Events::~EntryX11Events() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool EntryX11Events::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events made with SendEvent; without the mask those would match no type.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        const bool in = type == XCB_FOCUS_IN;
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        const bool own = first_.claims(event->full_sequence, in) || second_.claims(event->full_sequence, in);
        return !deliver_(entry::FocusNotice{focus->event, in, own});
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // internalWinId() is 0 while the entry has no native window and, unlike winId(), creates
        // none. The server is asked last, after the cheaper tests.
        if (notice->window == uint32_t(entry_->internalWinId()) && x11::isWmState(notice->atom) &&
            awaitsIconic_() && x11::iconic(entry_))
            deliver_(entry::IconicSeen{});
    }
    return false;
}

}  // namespace rebus
