// Without any display the program says so in one line and fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "Spawn.h"

namespace rebus::desktop {
namespace {

TEST(NoDisplayTest, PrintsOneLineAndFails) {
    std::filesystem::create_directories(DESKTOP_ARTIFACT_DIR);
    const std::string errPath = std::string(DESKTOP_ARTIFACT_DIR) + "/NoDisplayTest.stderr";
    Streams streams;
    streams.err = errPath;
    Child quiz({REBUS_PROGRAM}, environmentWith({}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}), streams);
    const std::optional<int> status = quiz.waitExit(std::chrono::seconds(20));
    ASSERT_TRUE(status) << "the program waits for a display";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);

    std::ifstream in(errPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string err = text.str();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.back(), '\n') << err;
}

}  // namespace
}  // namespace rebus::desktop
