// Without a display it can show the quiz on, the program says so in one line
// and fails, before any window is mapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Desktop.h"
#include "Spawn.h"
#include "TempFolder.h"

namespace rebus::desktop {
namespace {

std::string oneRun(const Env& env, std::optional<int>& status) {
    std::filesystem::create_directories(DESKTOP_ARTIFACT_DIR);
    const std::string errPath = std::string(DESKTOP_ARTIFACT_DIR) + "/NoDisplayTest.stderr";
    Streams streams;
    streams.err = errPath;
    Child quiz({REBUS_PROGRAM}, env, streams);
    status = quiz.waitExit(std::chrono::seconds(20));
    std::ifstream in(errPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void expectOneLineAndFailure(const std::optional<int>& status, const std::string& err) {
    ASSERT_TRUE(status) << "the program waits for a display";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.back(), '\n') << err;
}

TEST(NoDisplayTest, PrintsOneLineAndFails) {
    std::optional<int> status;
    const std::string err = oneRun(environmentWith({}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}), status);
    expectOneLineAndFailure(status, err);
}

// A Wayland display named in the environment whose compositor has gone: no
// socket at all, or the socket file it left behind.
TEST(NoDisplayTest, AWaylandDisplayThatDoesNotAnswerPrintsOneLineAndFails) {
    const TempFolder folder("rebus-stale-wayland");
    const std::string& runtime = folder.path();
    ASSERT_FALSE(runtime.empty()) << "no runtime folder";
    const std::string leftBehind = runtime + "/wayland-left-behind";
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(leftBehind.size(), sizeof address.sun_path) << leftBehind;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", leftBehind.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << leftBehind;
        ::close(fd);  // the file stays, nobody listens
    }
    for (const std::string display : {"wayland-gone", "wayland-left-behind"}) {
        std::optional<int> status;
        const std::string err = oneRun(environmentWith({"WAYLAND_DISPLAY=" + display, "XDG_RUNTIME_DIR=" + runtime},
                                                       {"DISPLAY", "QT_QPA_PLATFORM"}),
                                       status);
        SCOPED_TRACE(display);
        expectOneLineAndFailure(status, err);
        EXPECT_NE(err.find("rebus:"), std::string::npos) << err;
    }
}

// A platform asked for by name (alone, in a list, with its options) whose
// display does not answer: the program's own line, not the toolkit's abort.
TEST(NoDisplayTest, APlatformAskedForWithoutItsDisplayPrintsOneLineAndFails) {
    const TempFolder folder("rebus-asked-platform");
    ASSERT_FALSE(folder.path().empty()) << "no runtime folder";
    for (const std::string asked : {"wayland", "xcb", "wayland;xcb", "xcb:nograb", "wayland-egl"}) {
        std::optional<int> status;
        const std::string err = oneRun(environmentWith({"QT_QPA_PLATFORM=" + asked, "XDG_RUNTIME_DIR=" + folder.path()},
                                                       {"DISPLAY", "WAYLAND_DISPLAY"}),
                                       status);
        SCOPED_TRACE(asked);
        expectOneLineAndFailure(status, err);
        EXPECT_NE(err.find("rebus: no display answers for the platform asked for (QT_QPA_PLATFORM=" + asked + ")"),
                  std::string::npos)
            << err;
    }
}

// A platform asked for that cannot start at all (no such plugin, no device
// to draw on) or starts with no screen: the program's own line, never the
// toolkit's abort or a crash. A machine with the device skips its row: the
// platform might really start there.
TEST(NoDisplayTest, APlatformThatCannotStartPrintsOneLineAndFails) {
    const TempFolder folder("rebus-unusable-platform");
    ASSERT_FALSE(folder.path().empty()) << "no runtime folder";
    struct Case {
        std::string asked;
        const char* device;  // present, the platform may start
        std::string line;
    };
    const Case cases[] = {
        {"bogus", nullptr, "rebus: the platform asked for cannot start (QT_QPA_PLATFORM=bogus): no such platform here"},
        {"eglfs", "/dev/dri", "rebus: the platform asked for cannot start (QT_QPA_PLATFORM=eglfs): "},
        {"linuxfb", "/dev/fb0",
         "rebus: the platform asked for (QT_QPA_PLATFORM=linuxfb) has no screen to show the quiz on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        if (c.device && std::filesystem::exists(c.device)) continue;
        std::optional<int> status;
        const Env env = environmentWith({"QT_QPA_PLATFORM=" + c.asked, "XDG_RUNTIME_DIR=" + folder.path()},
                                        {"DISPLAY", "WAYLAND_DISPLAY"});
        const std::string err = oneRun(env, status);
        expectOneLineAndFailure(status, err);
        EXPECT_EQ(err.rfind(c.line, 0), 0u) << err;
    }
}

// Qt paints on no 8-bit visual: the windows would stay black rectangles.
TEST(NoDisplayTest, EightBitDisplayPrintsOneLineAndFailsWithNothingMapped) {
    const Desktop desktop(Screen{.depth = 8});
    ASSERT_TRUE(desktop.ready()) << desktop.error();
    std::optional<int> status;
    // A runtime folder of its own, as a desktop session gives, so that the
    // toolkit has nothing to say of its own.
    const TempFolder folder("rebus-8bit");
    const std::string& runtime = folder.path();
    ASSERT_FALSE(runtime.empty()) << "no runtime folder";
    const std::string err = oneRun(desktop.environment({"XDG_RUNTIME_DIR=" + runtime}), status);
    expectOneLineAndFailure(status, err);
    EXPECT_NE(err.find("visual"), std::string::npos) << err;
    EXPECT_TRUE(desktop.managed().empty());
}

}  // namespace
}  // namespace rebus::desktop
