// Without a display it can show the quiz on, the program says so in one line
// and fails, before any window is mapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "Desktop.h"
#include "Spawn.h"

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

// Qt paints on no 8-bit visual: the windows would stay black rectangles.
TEST(NoDisplayTest, EightBitDisplayPrintsOneLineAndFailsWithNothingMapped) {
    const Desktop desktop(Screen{.depth = 8});
    ASSERT_TRUE(desktop.ready()) << desktop.error();
    std::optional<int> status;
    // A runtime folder of its own, as a desktop session gives, so that the
    // toolkit has nothing to say of its own.
    const std::string runtime = std::string(DESKTOP_ARTIFACT_DIR) + "/runtime-8bit";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string err = oneRun(desktop.environment({"XDG_RUNTIME_DIR=" + runtime}), status);
    expectOneLineAndFailure(status, err);
    EXPECT_NE(err.find("visual"), std::string::npos) << err;
    EXPECT_TRUE(desktop.managed().empty());
}

}  // namespace
}  // namespace rebus::desktop
