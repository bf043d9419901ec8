// A window shown by a click takes no press from the rest of that click's
// burst; presses outside the burst reach it as always.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "app/ClickBurstGuard.h"

namespace rebus {
namespace {

// Two windows on the same spot, each with a button at the same place: the
// first one's click hides it and shows the second, as "Далее" does.
class BurstFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (QWidget* w : {&first, &second}) {
            w->setGeometry(100, 100, 200, 100);
        }
        firstButton.setGeometry(50, 30, 100, 40);
        secondButton.setGeometry(50, 30, 100, 40);
        QObject::connect(&firstButton, &QPushButton::clicked, [this] {
            first.hide();
            second.show();
        });
        QObject::connect(&secondButton, &QPushButton::clicked, [this] { ++secondClicks; });
        first.show();
        ASSERT_TRUE(first.windowHandle());
    }

    // A press or release at a point of the window, at an input time in ms.
    static void mouse(QWidget& window, QEvent::Type type, QPoint at, ulong time) {
        const QPointF local(at);
        QMouseEvent event(type, local, local, window.mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(window.windowHandle(), &event);
    }
    static void click(QWidget& window, QPoint at, ulong time) {
        mouse(window, QEvent::MouseButtonPress, at, time);
        mouse(window, QEvent::MouseButtonRelease, at, time + 20);
    }

    const ClickBurstGuard guard;
    QWidget first, second;
    QPushButton firstButton{&first}, secondButton{&second};
    int secondClicks = 0;
    const QPoint onButton{100, 50};
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
};

struct FollowingClick {
    const char* name;
    long after;   // ms after the first click's release; negative: a fraction of the double-click time
    int offset;   // pixels right of the first click; negative: beyond the double-click distance
    bool reaches;
};

void PrintTo(const FollowingClick& c, std::ostream* os) { *os << c.name; }

class FollowingClickTest : public BurstFixture, public ::testing::WithParamInterface<FollowingClick> {};

TEST_P(FollowingClickTest, ReachesTheShownWindowOnlyOutsideTheBurst) {
    click(first, onButton, 1000);
    ASSERT_TRUE(second.isVisible());
    const FollowingClick& c = GetParam();
    const ulong after = c.after >= 0 ? ulong(c.after) : interval / 4;
    const int offset = c.offset >= 0 ? c.offset : distance + 10;
    click(second, onButton + QPoint(offset, 0), 1020 + after);
    EXPECT_EQ(secondClicks, c.reaches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(App, FollowingClickTest,
                         ::testing::Values(FollowingClick{"SecondClickOfADoubleClick", -1, 0, false},
                                           FollowingClick{"JustWithinTheDistance", -1, 3, false},
                                           FollowingClick{"FarAway", -1, -1, true},
                                           FollowingClick{"WellAfter", 2000, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurstFixture, ABurstGoesOnWhileThePressesComeQuickly) {
    click(first, onButton, 1000);
    ulong t = 1020;
    for (int i = 0; i < 10; ++i) {
        t += interval / 2;  // each within the double-click time of the one before, the last far from the first
        click(second, onButton, t);
    }
    EXPECT_EQ(secondClicks, 0);
    click(second, onButton, t + interval + 100);  // a pause ends the burst
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(BurstFixture, AWindowShownByTheKeyboardIsNotShielded) {
    click(first, onButton, 1000);  // a click elsewhere, before
    ASSERT_TRUE(second.isVisible());
    second.hide();
    first.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(first.windowHandle(), &enter);
    emit firstButton.clicked();  // as Enter on the focused button does
    ASSERT_TRUE(second.isVisible());
    click(second, onButton, 1040);
    EXPECT_EQ(secondClicks, 1);
}

}  // namespace
}  // namespace rebus
