#include "app/EntryFocusOrder.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include "app/Timings.h"
#include "app/X11Window.h"

namespace rebus {

std::optional<EntryFocusOrder::Route> EntryFocusOrder::routeUnder(std::string_view windowManager) {
    if (windowManager == "Xfwm4" || windowManager == "Openbox") return Route::Server;
    if (windowManager == "Mutter") return Route::WindowManager;
    return std::nullopt;
}

EntryFocusOrder::EntryFocusOrder(uint32_t entry, uint32_t active, Route route, std::function<bool()> quiet)
    : entry_(entry), route_(route), quiet_(std::move(quiet)), active_(active) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EntryFocusOrder::~EntryFocusOrder() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void EntryFocusOrder::activeChanged(uint32_t now, uint32_t time) {
    const uint32_t before = active_;
    // Between two windows the window manager may call none active.
    if (!now) return;
    active_ = now;
    if (awaitingEntry()) {
        if (now == entry_) {
            entryActivated(time);
            return;
        }
        // The user moved on before the window manager got to the request (a
        // busy mutter takes keys first): the focus goes there once the entry
        // has had it.
        returnTo_ = now;
        return;
    }
    if (active_ == before || active_ == entry_ || !x11::ownWindow(active_)) return;
    if (!before || before == entry_ || x11::ownWindow(before) || !quiet_()) return;
    if (route_ == Route::WindowManager) {
        if (x11::activate(entry_)) {
            returnTo_ = active_;
            asked_ = std::chrono::steady_clock::now();
        }
        return;
    }
    if (const auto pass = x11::passFocusThrough(entry_, active_)) {
        first_.expect(pass->first);
        second_.expect(pass->second);
    }
}

bool EntryFocusOrder::awaitingEntry() const {
    return returnTo_ && std::chrono::steady_clock::now() - asked_ < std::chrono::milliseconds(timing::kEntryAwaitedMs);
}

void EntryFocusOrder::entryActivated(uint32_t time) {
    const uint32_t window = *returnTo_;
    returnTo_.reset();
    entryHeld_ = true;
    // Another program's window goes back to the front through the window
    // manager, as a window switcher would bring it. The program's own takes
    // the focus as of the entry's activation: if the user has moved on since,
    // the server leaves the focus where the user took it.
    if (x11::ownWindow(window)) x11::giveFocus(window, time);
    else x11::activate(window);
}

bool EntryFocusOrder::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) return false;
    const bool in = type == XCB_FOCUS_IN;
    // The entry's focus, given by the window manager as asked, and its loss
    // as the focus goes back: the toolkit is told of neither. The window
    // that had the focus hears of it leaving and coming back, which the
    // toolkit takes for no change.
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    if (focus->event == entry_ && (awaitingEntry() || entryHeld_)) {
        if (!in && entryHeld_) entryHeld_ = false;
        return true;
    }
    // The focus left the window and came back: the toolkit is not told.
    if (first_.claims(event->full_sequence, in) || second_.claims(event->full_sequence, in)) return true;
    // The entry takes the focus before the window manager names it active:
    // a window that the program brings forward for that activation is
    // active by the time the notice of the entry's is read, and must not be
    // taken for one that took the focus straight from another program.
    if (in && focus->event == entry_) active_ = entry_;
    return false;
}

}  // namespace rebus
