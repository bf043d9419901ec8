/*
 * Opens a separate X connection, selects raw input events on the root window and turns each one
 * into a pointer or key entry event for the deliver callback. The constructor does the setup in
 * steps, and a step that fails leaves the notifier unset, which is how the object reports that it
 * is not watching. From then on the socket notifier calls drain whenever the connection has data.
 * Both the setup and drain feed pairs of server time and program time to the server clock, from
 * which serverNow answers.
 */
#include "app/PointerPressWatch.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace rebus {

namespace {

// Raw events reach every client that selects them on the root window whatever
// grab is active (the panel grabs the pointer on a press) only from XInput
// 2.1 on; touch needs 2.2.
constexpr uint16_t kMajor = 2, kMinor = 2;

// Steps through the display's roots: with two screens, number 1 takes one step and gives the
// second root. A number past the last root gives null.
const xcb_screen_t* screenOf(xcb_connection_t* c, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; screens.rem && screenNumber > 0; --screenNumber) xcb_screen_next(&screens);
    return screens.rem ? screens.data : nullptr;
}

bool selectRawPresses(xcb_connection_t* c, const xcb_screen_t& screen) {
    // The mask must lie directly behind its header, because the request reads header and mask
    // words as one run; the 1 is the mask's length in 32-bit words.
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } select{{XCB_INPUT_DEVICE_ALL, 1},
             XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE |
                 XCB_INPUT_XI_EVENT_MASK_RAW_TOUCH_BEGIN | XCB_INPUT_XI_EVENT_MASK_RAW_TOUCH_END |
                 XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    // The checked form waits for the server's verdict, so a refusal shows here and does not turn
    // up later among the events.
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_input_xi_select_events_checked(c, screen.root, 1, &select.head));
    const bool selected = !error;
    std::free(error);
    return selected;
}

// Buttons 4 to 7 are the wheel's steps: scrolling clicks nothing.
bool isWheel(uint32_t button) { return button >= 4 && button <= 7; }

}  // namespace

PointerPressWatch::PointerPressWatch(Deliver deliver, MsClock clock)
    : deliver_(std::move(deliver)), clock_(std::move(clock)) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    int screenNumber = 0;
    connection_ = xcb_connect(display, &screenNumber);
    const xcb_screen_t* screen = xcb_connection_has_error(connection_) ? nullptr : screenOf(connection_, screenNumber);
    if (!screen) return;
    // Done before any raw events are selected: the wait inside discards whatever else arrives. It
    // also gives a first clock reading where XInput is absent.
    readServerTime(screen->root);
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection_, &xcb_input_id);
    if (!ext || !ext->present) return;
    opcode_ = ext->major_opcode;
    xcb_input_xi_query_version_reply_t* version =
        xcb_input_xi_query_version_reply(connection_, xcb_input_xi_query_version(connection_, kMajor, kMinor), nullptr);
    // The minor number counts only when the majors are equal: 2.1 fails, 2.2 and 3.0 pass. No
    // reply counts as too old.
    const bool recent = version && (version->major_version > kMajor ||
                                    (version->major_version == kMajor && version->minor_version >= kMinor));
    std::free(version);
    if (!recent || !selectRawPresses(connection_, *screen)) return;
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { drain(); });
    xcb_flush(connection_);
}

PointerPressWatch::~PointerPressWatch() {
    // The notifier goes first, as disconnecting closes the descriptor it watches.
    notifier_.reset();
    if (connection_) xcb_disconnect(connection_);
}

void PointerPressWatch::readServerTime(uint32_t root) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    // Appending nothing changes nothing but is still a change the server
    // tells of, with its time.
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection_);
    // Blocks until the notice arrives; a broken connection yields null and ends the loop without a
    // reading.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
        const bool notice = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (notice) serverClock_.observe(reinterpret_cast<xcb_property_notify_event_t*>(event)->time, clock_());
        std::free(event);
        if (notice) break;
    }
    xcb_destroy_window(connection_, window);
}

void PointerPressWatch::drain() {
    if (!notifier_) return;
    // Reads until the queue is empty, since one wake-up may stand for several events.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            // Every raw event has the same head: the button's or key's number, and its time.
            const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
            if (ge->extension == opcode_) {
                // Wheel steps are observed too, although they are not delivered.
                serverClock_.observe(raw->time, clock_());
                switch (ge->event_type) {
                case XCB_INPUT_RAW_BUTTON_PRESS:
                case XCB_INPUT_RAW_BUTTON_RELEASE:
                    if (!isWheel(raw->detail)) deliver_(entry::PointerInput{raw->time});
                    break;
                case XCB_INPUT_RAW_TOUCH_BEGIN:
                case XCB_INPUT_RAW_TOUCH_END: deliver_(entry::PointerInput{raw->time}); break;
                case XCB_INPUT_RAW_KEY_PRESS:
                case XCB_INPUT_RAW_KEY_RELEASE: deliver_(entry::KeyInput{raw->time}); break;
                default: break;
                }
            }
        }
        std::free(event);
    }
    // The server gone: nothing more will come.
    if (xcb_connection_has_error(connection_)) notifier_.reset();
}

std::optional<ServerTime> PointerPressWatch::serverNow() const { return serverClock_.toServer(clock_()); }

}  // namespace rebus
