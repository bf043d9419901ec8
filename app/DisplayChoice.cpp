#include "app/DisplayChoice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/X11Window.h"

namespace rebus {

namespace {

// A compositor answers when its socket takes a connection: a name left
// behind by one that has gone does not.
bool waylandAnswers() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return false;
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return false;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

// Whether the display a platform named by the player needs answers; empty
// for a platform that needs none the program knows of (offscreen, ...),
// which is the toolkit's to judge.
std::optional<bool> answers(std::string_view platform) {
    if (platform == "xcb") return x11::displayAnswers();
    if (platform.starts_with("wayland")) return waylandAnswers();  // wayland, wayland-egl, ...
    return std::nullopt;
}

}  // namespace

std::optional<std::string> chooseDisplay() {
    if (const char* asked = std::getenv("QT_QPA_PLATFORM"); asked && *asked) {
        // Platforms tried in turn, ';' between them, each with its options
        // after a ':'. The toolkit aborts where none can start.
        std::string_view rest = asked;
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            const std::optional<bool> answering = answers(entry.substr(0, entry.find(':')));
            if (!answering || *answering) return std::nullopt;
        }
        return "no display answers for the platform asked for (QT_QPA_PLATFORM=" + std::string(asked) + ")";
    }
    if (x11::displayAnswers()) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return std::nullopt;
    }
    if (waylandAnswers()) {
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return std::nullopt;
    }
    return "no graphical display to show the quiz on (DISPLAY and WAYLAND_DISPLAY are unset or not answering)";
}

}  // namespace rebus
