/*
 * Sends key events straight to a button built from a description and counts the handler calls as
 * soon as each one returns. Return and keypad Enter must click on the press, Space only on the
 * release, for the push button and the glyph button alike.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "TestForm.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// A click by the keyboard happens while the key is handled, not on a later
// pass of the event loop, so that keys typed right after come after it.
struct KeyCase {
    const char* name;
    const char* button;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool clicksOnRelease;  // Space: pressed while held, clicked when let go
};

class ButtonKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ButtonKeysTest, ClicksBeforeAnyLaterEventIsHandled) {
    const KeyCase& p = GetParam();
    TestForm form{"Click"};
    buildAndShow(testWindow({
        {.kind = K::Button, .name = "Button1", .left = 10, .top = 10, .width = 80, .height = 25, .caption = "Один",
         .onClick = "Click"},
        {.kind = K::BitBtn, .name = "BitBtn1", .left = 10, .top = 50, .width = 80, .height = 30, .caption = "Два",
         .onClick = "Click"},
    }), form);
    // A widget gets the keyboard focus only in an active window, so this has to come before
    // setFocus.
    activate(form);
    auto* button = static_cast<QAbstractButton*>(form.windowed(p.button));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());

    const QString text = p.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent press(QEvent::KeyPress, p.key, p.modifiers, text);
    // sendEvent returns once the event is handled, and no event loop runs before the counts below.
    // A click put off to a later pass would still read 0 here.
    QApplication::sendEvent(button, &press);
    if (p.clicksOnRelease) {
        EXPECT_TRUE(button->isDown()) << "held down, it shows the pressed look";
        EXPECT_EQ(form.calls("Click"), 0);
        QKeyEvent release(QEvent::KeyRelease, p.key, p.modifiers, text);
        QApplication::sendEvent(button, &release);
    }
    // Exactly one: a button that clicked on both the press and the release of Space would show 2.
    EXPECT_EQ(form.calls("Click"), 1);
    EXPECT_FALSE(button->isDown());
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeysTest, ::testing::Values(
    KeyCase{"PushButtonReturn", "Button1", Qt::Key_Return, Qt::NoModifier, false},
    KeyCase{"PushButtonKeypadEnter", "Button1", Qt::Key_Enter, Qt::KeypadModifier, false},
    KeyCase{"PushButtonSpace", "Button1", Qt::Key_Space, Qt::NoModifier, true},
    KeyCase{"GlyphButtonReturn", "BitBtn1", Qt::Key_Return, Qt::NoModifier, false},
    KeyCase{"GlyphButtonKeypadEnter", "BitBtn1", Qt::Key_Enter, Qt::KeypadModifier, false},
    KeyCase{"GlyphButtonSpace", "BitBtn1", Qt::Key_Space, Qt::NoModifier, true}
), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::screens::testing
