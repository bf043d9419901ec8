/*
 * Reads pixels of the root window over a connection of its own. The constructor keeps the
 * connection only for a screen 24 bits deep; otherwise the object stays not ready and grab() gives
 * null images.
 */
#include "ScreenGrab.h"

#include "XConnect.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace rebus::desktop {

ScreenGrab::ScreenGrab(const std::string& display) {
    const XConnection x = connectTo(display);
    // Closed here because the destructor sees only connection_, which stays null on this path.
    if (x.connection && x.depth != 24) xcb_disconnect(x.connection);
    if (!x.connection || x.depth != 24) return;
    connection_ = x.connection;
    root_ = x.root;
}

ScreenGrab::~ScreenGrab() {
    if (connection_) xcb_disconnect(connection_);
}

QImage ScreenGrab::grab(const QRect& area) const {
    if (!connection_ || area.isEmpty()) return {};
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(area.x()), int16_t(area.y()),
                      uint16_t(area.width()), uint16_t(area.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
    if (!reply) return {};
    QImage image;
    // Depth 24 comes as 32 bits a pixel, rows unpadded beyond that.
    const int length = xcb_get_image_data_length(reply);
    // The row copies below rely on exactly this size: 100 x 50 pixels must come as 20000 bytes,
    // else the image stays null.
    if (length == area.width() * area.height() * 4) {
        image = QImage(area.size(), QImage::Format_RGB32);
        const uint8_t* data = xcb_get_image_data(reply);
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), data + std::size_t(y) * area.width() * 4, std::size_t(area.width()) * 4);
    }
    std::free(reply);
    return image;
}

}  // namespace rebus::desktop
