// Under i3, a tiling window manager that keeps no window minimised: the quiz
// begins shown, nothing unseen covers the screen, and every window floats at
// its own size rather than being stretched over a tile.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Poll.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

class TilingTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() { startDesktop(Screen{}, 0, WindowManager::I3); }

    // i3's own word on a window: whether it floats, and its rectangle (the
    // client's, on the screen).
    struct Tile {
        bool floating = false;
        QRect rect;
    };
    std::optional<Tile> tileOf(XWindow window) {
        const ToolResult tree = desktop().tool({"i3-msg", "-t", "get_tree"});
        if (tree.exitCode != 0) return std::nullopt;
        std::optional<Tile> found;
        std::function<void(const QJsonObject&, bool)> walk = [&](const QJsonObject& node, bool floating) {
            floating = floating || node["type"].toString() == "floating_con";
            if (node["window"].toInteger() == qint64(window)) {
                const QJsonObject r = node["rect"].toObject();
                found = Tile{floating, QRect(r["x"].toInt(), r["y"].toInt(), r["width"].toInt(), r["height"].toInt())};
            }
            for (const char* key : {"nodes", "floating_nodes"})
                for (const QJsonValue child : node[key].toArray()) walk(child.toObject(), floating);
        };
        walk(QJsonDocument::fromJson(QByteArray::fromStdString(tree.out)).object(), false);
        return found;
    }
    // Waits until i3 floats the window at `size`: its client area, or for a
    // window laid out by its outer size, that with i3's frame.
    void expectFloatingAtItsSize(const std::string& title, QSize client) {
        const std::optional<XWindow> w = window(title);
        ASSERT_TRUE(w) << title;
        std::optional<Tile> tile;
        EXPECT_TRUE(waitUntil([&] {
            tile = tileOf(*w);
            return tile && tile->floating && tile->rect.size() == client;
        })) << title << (tile ? (tile->floating ? " floats" : " is tiled") : " is not in i3's tree") << " at "
            << (tile ? tile->rect.width() : 0) << " x " << (tile ? tile->rect.height() : 0) << ", not "
            << client.width() << " x " << client.height();
    }
};

TEST_F(TilingTest, TheQuizBeginsShownWithEveryWindowFloatingAtItsSize) {
    ASSERT_TRUE(waitViewable("Form1")) << "the quiz never showed its first window";
    ASSERT_TRUE(waitActive("Form1"));
    // The entry gives way: no unseen window stays tiled over the screen.
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<XWindow> entry = desktop().windowTitled(pid(), "Rebus");
        return !entry || !desktop().info(*entry).viewable;
    })) << "\"Rebus\" still covers the screen";
    ASSERT_NO_FATAL_FAILURE(expectFloatingAtItsSize("Form1", kForm1.client + QSize(0, kForm1MenuBar)));

    ASSERT_NO_FATAL_FAILURE(openRules());
    ASSERT_NO_FATAL_FAILURE(expectFloatingAtItsSize("Form9", kForm9Outer));
    clickCentre("Form9", kForm9CloseButton);
    ASSERT_TRUE(waitViewable("Form9", false)) << "the rules' \"Закрыть\" did not close them";

    ASSERT_NO_FATAL_FAILURE(goOn(1));
    ASSERT_NO_FATAL_FAILURE(expectFloatingAtItsSize("Form2", kForm2.client));

    desktop().requestClose(*window("Form2"));
    expectExitsWithZero();
}

}  // namespace
}  // namespace rebus::desktop
