// A window that has just appeared takes no press until it is painted and the
// player has had time to see it; presses after that reach it as always.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

#include "app/ClickBurstGuard.h"
#include "app/FirstPaint.h"
#include "flow/Timings.h"

namespace rebus {
namespace {

constexpr qint64 kReaction = timing::kReactionMs;

// Two windows on the same spot, each with a button at the same place: the
// first one's click hides it and shows the second, as "Далее" does. The
// clock is the test's: input times and paint times are set by hand.
class BurstFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (QWidget* w : {&first, &second}) w->setGeometry(100, 100, 300, 100);
        firstButton.setGeometry(50, 30, 100, 40);
        secondButton.setGeometry(50, 30, 100, 40);
        secondOther.setGeometry(200, 30, 80, 40);  // far from the first window's button
        QObject::connect(&firstButton, &QPushButton::clicked, [this] {
            ++firstClicks;
            first.hide();
            second.show();
        });
        QObject::connect(&secondButton, &QPushButton::clicked, [this] { ++secondClicks; });
        QObject::connect(&secondOther, &QPushButton::clicked, [this] { ++secondClicks; });
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paintedAt(first.windowHandle()).has_value(); }));
        now = 10'000;  // long after the first window appeared
    }

    // A press or release at a point of the window, at the clock's time.
    void mouse(QWidget& window, QEvent::Type type, QPoint at) {
        const QPointF local(at);
        QMouseEvent event(type, local, local, window.mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(ulong(now));
        QApplication::sendEvent(window.windowHandle(), &event);
    }
    void click(QWidget& window, QPoint at) {
        mouse(window, QEvent::MouseButtonPress, at);
        now += 20;
        mouse(window, QEvent::MouseButtonRelease, at);
    }
    // "Далее" on the first window; the second is painted at the clock's time.
    void goOn() {
        click(first, onButton);
        ASSERT_TRUE(second.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
        ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paintedAt(second.windowHandle()).has_value(); }));
        paintedAt = *firstPaint.paintedAt(second.windowHandle());
    }

    qint64 now = 0;
    bool firstRetiring = false;
    FirstPaint firstPaint{[this] { return now; }};
    // What the keyboard says of a key: down, up, or nothing (no answer).
    std::optional<bool> keyboardSays;
    const ClickBurstGuard guard{firstPaint, [this](const QWindow* w) { return firstRetiring && w == first.windowHandle(); },
                                [this](quint32) { return keyboardSays; }};
    QWidget first, second;
    QPushButton firstButton{&first}, secondButton{&second}, secondOther{&second};
    int firstClicks = 0, secondClicks = 0;
    qint64 paintedAt = 0;
    const QPoint onButton{100, 50}, onOther{240, 50};
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

struct FollowingClick {
    const char* name;
    qint64 afterPaint;  // ms after the second window is painted
    bool elsewhere;     // on another button than the first click's
    bool reaches;
};

void PrintTo(const FollowingClick& c, std::ostream* os) { *os << c.name; }

class FollowingClickTest : public BurstFixture, public ::testing::WithParamInterface<FollowingClick> {};

TEST_P(FollowingClickTest, ReachesTheNewWindowOnlyOnceThePlayerCanHaveSeenIt) {
    ASSERT_NO_FATAL_FAILURE(goOn());
    const FollowingClick& c = GetParam();
    now = paintedAt + c.afterPaint;
    click(second, c.elsewhere ? onOther : onButton);
    EXPECT_EQ(secondClicks, c.reaches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(App, FollowingClickTest, ::testing::Values(
    FollowingClick{"SecondClickOfADoubleClick", 100, false, false},
    FollowingClick{"AnotherButtonAMomentLater", 100, true, false},
    FollowingClick{"PastTheDoubleClickTime", kReaction - 50, false, false},
    FollowingClick{"AnotherButtonJustBeforeTheReactionTime", kReaction - 1, true, false},
    FollowingClick{"AfterTheReactionTime", kReaction, false, true},
    FollowingClick{"AnotherButtonAfterTheReactionTime", kReaction + 500, true, true}
), [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurstFixture, APressBeforeTheWindowIsPaintedIsNotTaken) {
    click(first, onButton);
    ASSERT_TRUE(second.isVisible());
    ASSERT_TRUE(firstPaint.awaited(second.windowHandle()));
    now += 5000;  // however long the painting takes
    click(second, onOther);
    EXPECT_EQ(secondClicks, 0);
}

TEST_F(BurstFixture, ABurstGoesOnWhileThePressesComeQuickly) {
    ASSERT_NO_FATAL_FAILURE(goOn());
    now = paintedAt + 100;
    for (int i = 0; i < 10; ++i) {  // each within the double-click time of the one before, the last long after the paint
        click(second, onButton);
        now += interval / 2;
    }
    ASSERT_GT(now - paintedAt, kReaction);
    EXPECT_EQ(secondClicks, 0);
    now += interval + 100;  // a pause ends the burst
    click(second, onButton);
    EXPECT_EQ(secondClicks, 1);
}

// The task bar's restore is no press on the program: what it brings back is
// what the player asked to see.
TEST_F(BurstFixture, AWindowShownOtherwiseIsNotHeldBack) {
    first.hide();
    QCoreApplication::processEvents();  // no input is being handled
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paintedAt(second.windowHandle()).has_value(); }));
    now += 100;
    click(second, onOther);
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(BurstFixture, AWindowTheProgramHasHiddenTakesNoPressWhileItIsStillShown) {
    firstRetiring = true;
    click(first, onButton);
    EXPECT_EQ(firstClicks, 0);
    firstRetiring = false;
    now += interval + 100;  // a later press, not one of the same burst
    click(first, onButton);
    EXPECT_EQ(firstClicks, 1);
}

TEST_F(BurstFixture, AWindowShownByTheKeyboardIsHeldBackAlike) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(first.windowHandle(), &enter);
    emit firstButton.clicked();  // as Enter on the focused button does
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paintedAt(second.windowHandle()).has_value(); }));
    now = *firstPaint.paintedAt(second.windowHandle()) + 100;
    click(second, onOther);
    EXPECT_EQ(secondClicks, 0);
}

// Space on the second window's focused button, pressed at a time after its
// paint: a key aimed at the old window is held back as a click is.
struct FollowingKey {
    const char* name;
    std::vector<std::pair<qint64, bool>> presses;  // ms after the paint, auto-repeated
    int clicks;
};

void PrintTo(const FollowingKey& c, std::ostream* os) { *os << c.name; }

class FollowingKeyTest : public BurstFixture, public ::testing::WithParamInterface<FollowingKey> {
protected:
    void key(QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QApplication::sendEvent(second.windowHandle(), &event);
    }
};

TEST_P(FollowingKeyTest, ReachesTheNewWindowOnlyOnceThePlayerCanHaveSeenIt) {
    ASSERT_NO_FATAL_FAILURE(goOn());
    secondButton.setFocus();
    ASSERT_EQ(second.focusWidget(), &secondButton);
    const auto& presses = GetParam().presses;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        now = paintedAt + presses[i].first;
        key(QEvent::KeyPress, presses[i].second);
        // A held key repeats as press and release pairs, let go at the last.
        const bool last = i + 1 == presses.size() || !presses[i + 1].second;
        key(QEvent::KeyRelease, !last);
    }
    EXPECT_EQ(secondClicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(App, FollowingKeyTest, ::testing::Values(
    FollowingKey{"AMomentAfterThePaint", {{100, false}}, 0},
    FollowingKey{"AfterTheReactionTime", {{kReaction, false}}, 1},
    FollowingKey{"HeldDownPastTheReactionTime", {{100, false}, {kReaction, true}, {kReaction + 2000, true}}, 0},
    FollowingKey{"PressedAgainAfterAHeldBackPress", {{100, false}, {kReaction + 100, false}}, 1}
), [](const auto& info) { return std::string(info.param.name); });

// Space pressed on the first window goes on it (its handler shows the
// second) and is held down for two seconds, repeating into the second window
// once the player could have seen it,
// where the focused button would take every repeat; then it is let go, and
// pressed again a reaction time later, on purpose.
struct HeldKey {
    const char* name;
    bool repeatsMarked;                // whether the toolkit marks the repeats as such
    std::optional<bool> keyboardTells;  // whether the keyboard can be asked
};

void PrintTo(const HeldKey& c, std::ostream* os) { *os << c.name; }

class HeldKeyTest : public BurstFixture, public ::testing::WithParamInterface<HeldKey> {
protected:
    static constexpr quint32 kSpaceKeycode = 65;
    void key(QWidget& window, QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, kSpaceKeycode, 0, 0, QStringLiteral(" "), autoRepeat);
        QApplication::sendEvent(window.windowHandle(), &event);
    }
};

TEST_P(HeldKeyTest, ActsOnNoWindowUntilLetGo) {
    const HeldKey& c = GetParam();
    const bool tells = c.keyboardTells.has_value();
    keyboardSays = tells ? std::optional(true) : std::nullopt;
    key(first, QEvent::KeyPress, false);
    emit firstButton.clicked();  // as the key on the focused button does
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paintedAt(second.windowHandle()).has_value(); }));
    paintedAt = *firstPaint.paintedAt(second.windowHandle());
    secondButton.setFocus();
    ASSERT_EQ(second.focusWidget(), &secondButton);

    // The server's repeats, from just past the reaction time (a window
    // painted quickly) until two seconds after.
    for (qint64 t = kReaction + 10; t <= 2000; t += 33) {
        now = paintedAt + t;
        key(second, QEvent::KeyRelease, c.repeatsMarked);
        key(second, QEvent::KeyPress, c.repeatsMarked);
    }
    if (tells) keyboardSays = false;
    key(second, QEvent::KeyRelease, false);
    EXPECT_EQ(secondClicks, 0) << "the held key acted on the new window";

    now += kReaction;
    key(second, QEvent::KeyPress, false);
    key(second, QEvent::KeyRelease, false);
    EXPECT_EQ(secondClicks, 1) << "a press after the key was let go did not reach the window";
}

INSTANTIATE_TEST_SUITE_P(App, HeldKeyTest, ::testing::Values(
    HeldKey{"RepeatsMarked", true, true},
    HeldKey{"RepeatsNotMarkedButTheKeyboardTells", false, true},
    HeldKey{"RepeatsMarkedWithNoKeyboardToAsk", true, std::nullopt}
), [](const auto& info) { return std::string(info.param.name); });

// A key that went up as the window changed holds nothing back once the
// player has seen the new window.
TEST_F(BurstFixture, AKeyLetGoAsTheWindowChangesHoldsNothingBack) {
    keyboardSays = false;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, 65, 0, 0, QStringLiteral(" "));
    QApplication::sendEvent(first.windowHandle(), &release);
    emit firstButton.clicked();  // a button clicks as its key goes up
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paintedAt(second.windowHandle()).has_value(); }));
    now = *firstPaint.paintedAt(second.windowHandle()) + kReaction;
    secondButton.setFocus();
    QTest::keyClick(&secondButton, Qt::Key_Space);
    EXPECT_EQ(secondClicks, 1);
}

}  // namespace
}  // namespace rebus
