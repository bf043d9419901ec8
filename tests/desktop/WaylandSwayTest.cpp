// The quiz as a Wayland client of sway, a tiling compositor, with real input:
// sway's X11 back end shows its output in a window on a private Xvfb, and
// xdotool drives the pointer of that display. sway refuses to run as root, so
// it runs as nobody, in a runtime folder of nobody's own, and so does the quiz.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QImage>
#include <QJsonObject>
#include <QRect>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Desktop.h"
#include "Layout.h"
#include "Poll.h"
#include "Spawn.h"
#include "TempFolder.h"

namespace rebus::desktop {
namespace {

constexpr int kWidth = 1280, kHeight = 1024;

// A window in sway's tree: tiled or floating, where sway put it, and the size
// the program asked for.
struct SwayWindow {
    bool floating = false;
    QRect rect;    // the window on the output, its border and title included
    QSize asked;   // the size the window asked for
    QSize drawn;   // the size sway gives its content
};

void collect(const QJsonObject& node, bool floating, const QString& title, std::optional<SwayWindow>& found) {
    if (node.value("name").toString() == title && node.contains("geometry")) {
        const auto size = [](const QJsonObject& r) { return QSize(r.value("width").toInt(), r.value("height").toInt()); };
        const QJsonObject rect = node.value("rect").toObject();
        found = SwayWindow{floating,
                           QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                                 rect.value("height").toInt()),
                           size(node.value("geometry").toObject()), size(node.value("window_rect").toObject())};
    }
    for (const QJsonValue child : node.value("nodes").toArray()) collect(child.toObject(), floating, title, found);
    for (const QJsonValue child : node.value("floating_nodes").toArray())
        collect(child.toObject(), true, title, found);
}

class WaylandSwayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop_.ready()) << desktop_.error();
        runtime_ = runtimeFolder_.path();
        ASSERT_FALSE(runtime_.empty()) << "no runtime folder";
        const passwd* nobody = ::getpwnam("nobody");
        const group* nogroup = ::getgrnam("nogroup");
        ASSERT_TRUE(nobody && nogroup) << "no user nobody";
        // The program as built may lie where nobody cannot reach it.
        program_ = runtime_ + "/rebus";
        std::filesystem::copy_file(REBUS_PROGRAM, program_);
        std::ofstream(runtime_ + "/config") << "output X11-1 resolution " << kWidth << "x" << kHeight << "\n";
        for (const std::string& path : {runtime_, program_, runtime_ + "/config"})
            ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nogroup->gr_gid), 0) << path;

        sway_ = Child(asNobody({"sway", "-c", runtime_ + "/config"}),
                      environment({"DISPLAY=" + displayName(), "WLR_BACKENDS=x11", "WLR_RENDERER=pixman",
                                   "WLR_X11_OUTPUTS=1"}),
                      Streams{.out = {}, .err = std::string(DESKTOP_ARTIFACT_DIR) + "/sway.stderr"});
        ASSERT_TRUE(waitUntil([&] { return !ipcSocket().empty(); })) << "sway did not open its socket";
    }
    void TearDown() override {
        quiz_.killGroup();
        sway_.killGroup();
    }

    static Argv asNobody(Argv argv) {
        argv.insert(argv.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
        return argv;
    }
    // Only what nobody's programs need: nothing of the test's own session.
    Env environment(Env extra) const {
        extra.insert(extra.end(), {"PATH=/usr/bin:/bin", "HOME=" + runtime_, "XDG_RUNTIME_DIR=" + runtime_});
        return extra;
    }
    std::string displayName() const {
        for (const std::string& entry : desktop_.environment())
            if (entry.starts_with("DISPLAY=")) return entry.substr(8);
        return {};
    }
    std::string ipcSocket() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(runtime_, ignored))
            if (entry.path().filename().string().starts_with("sway-ipc.")) return entry.path().string();
        return {};
    }

    std::optional<SwayWindow> window(const QString& title) const {
        const ToolResult tree =
            runTool(asNobody({"swaymsg", "-s", ipcSocket(), "-t", "get_tree", "-r"}), environment({}));
        std::optional<SwayWindow> found;
        if (tree.exitCode == 0)
            collect(QJsonDocument::fromJson(QByteArray::fromStdString(tree.out)).object(), false, title, found);
        return found;
    }
    std::optional<SwayWindow> waitWindow(const QString& title) const {
        std::optional<SwayWindow> found;
        waitUntil([&] { return (found = window(title)).has_value(); });
        return found;
    }

    // sway takes the pointer's place from its motion, then the press.
    void pointAndClick(int x, int y) {
        desktop_.tool({"xdotool", "mousemove", std::to_string(x + 50), std::to_string(y + 50)});
        desktop_.tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        desktop_.tool({"xdotool", "click", "1"});
    }

    void expectFloatingWhole(const std::optional<SwayWindow>& w, const std::string& title) {
        ASSERT_TRUE(w) << title << " is not on the screen";
        EXPECT_TRUE(w->floating) << title << " is tiled";
        EXPECT_EQ(w->drawn, w->asked) << title << " is not drawn at the size it asked for";
        EXPECT_TRUE(QRect(0, 0, kWidth, kHeight).contains(w->rect)) << title << " is not whole on the output";
    }

    Desktop desktop_{Screen{.width = kWidth, .height = kHeight, .windowManager = false}};
    TempFolder runtimeFolder_{"rebus-sway"};
    std::string runtime_;
    std::string program_;
    Child sway_;
    Child quiz_;
};

// sway tiles every window that does not say its size is fixed: stretched
// over the screen, the quiz's layout stood in a corner, and beside the rules
// "Далее" was cut off. The quiz tells that the compositor tiles from the
// first window's size, and from then on each window floats at its own size.
TEST_F(WaylandSwayTest, EveryWindowFloatsAtItsOwnSize) {
    quiz_ = Child(asNobody({program_}), environment({"WAYLAND_DISPLAY=wayland-1"}),
                  Streams{.out = {}, .err = std::string(DESKTOP_ARTIFACT_DIR) + "/WaylandSwayTest.stderr"});
    std::optional<SwayWindow> form1 = waitWindow("Form1");
    ASSERT_TRUE(form1) << "Form1 did not appear";
    waitUntil([&] { return (form1 = window("Form1")) && form1->floating; });
    expectFloatingWhole(form1, "Form1");
    EXPECT_EQ(form1->asked, QSize(kForm1.client.width(), kForm1.client.height() + kForm1MenuBar));

    // "Руководство", the first item of the first menu, chosen with the pointer
    // once the menu has opened below the menu bar.
    const QPoint content(form1->rect.left(), form1->rect.bottom() + 1 - form1->drawn.height());
    const QRect item(content + QPoint(0, kForm1MenuBar), QSize(100, 22));
    const QImage before = desktop_.screenshot();
    pointAndClick(content.x() + 30, content.y() + kForm1MenuBar / 2);
    ASSERT_TRUE(waitUntil([&] { return desktop_.screenshot().copy(item) != before.copy(item); }))
        << "the menu did not open";
    pointAndClick(item.left() + 30, item.center().y());
    const std::optional<SwayWindow> rules = waitWindow("Form9");
    ASSERT_TRUE(rules) << "the rules did not appear";
    expectFloatingWhole(rules, "Form9");
    expectFloatingWhole(window("Form1"), "Form1 beside the rules");

    const std::optional<int> status = quiz_.terminate(std::chrono::seconds(20));
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace rebus::desktop
