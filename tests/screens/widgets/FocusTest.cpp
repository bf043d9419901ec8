/*
 * Builds one window under five pairings of border style and menu, sends key presses to whatever
 * widget holds the focus, and checks where the focus, the caret and the click counts end up. The
 * fixture shows and activates a fresh window for each test, so a test begins with the focus that
 * activation gave. Controls are known by object name throughout, which lets a whole walk of the
 * focus be compared as a list of names. Tests that move the focus themselves put it back on a
 * button before the next key, since the same key means something else in a text input.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "TestForm.h"
#include "screens/EditField.h"
#include "screens/MemoBox.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;

// Created in an order unlike the tab order: BitBtn0 (first in tab order,
// hidden), Edit1, Button2, Memo3, BitBtn4, Edit5 (disabled). The tab order
// of the visible, enabled ones is Edit1, Button2, Memo3, BitBtn4.
ScreenDescription focusWindow(BorderStyle border, bool menu) {
    ScreenDescription d = testWindow({
        {.kind = K::Memo, .name = "Memo3", .left = 10, .top = 80, .width = 150, .height = 50,
         .lines = std::vector<std::string_view>{"ab", "cd"}, .tabOrder = 3},
        {.kind = K::Button, .name = "Button2", .left = 10, .top = 45, .width = 80, .height = 25, .caption = "Два",
         .tabOrder = 2, .onClick = "Button2Click"},
        {.kind = K::Edit, .name = "Edit5", .left = 170, .top = 10, .width = 100, .height = 21, .enabled = false,
         .tabOrder = 5},
        {.kind = K::BitBtn, .name = "BitBtn4", .left = 10, .top = 140, .width = 80, .height = 30, .caption = "Четыре",
         .tabOrder = 4, .onClick = "BitBtn4Click"},
        {.kind = K::Edit, .name = "Edit1", .left = 10, .top = 10, .width = 100, .height = 21, .tabOrder = 1},
        {.kind = K::BitBtn, .name = "BitBtn0", .left = 100, .top = 45, .width = 80, .height = 25, .visible = false,
         .caption = "Ноль", .tabOrder = 0, .onClick = "BitBtn0Click"},
    });
    d.borderStyle = border;
    if (menu) {
        // The menu has to be both among the controls and named in d.menu, so the two names must
        // stay equal. Its item carries no handler.
        d.controls.push_back({.kind = K::MainMenu, .name = "MainMenu1",
                              .children = {{.kind = K::MenuItem, .name = "N1", .caption = "Файл"}}});
        d.menu = "MainMenu1";
    }
    return d;
}

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores.
struct WindowCase {
    const char* name;
    BorderStyle border;
    bool menu;
};

class FocusTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        buildAndShow(focusWindow(GetParam().border, GetParam().menu), form);
        activate(form);
    }
    // Asks the application rather than the form, so focus that strayed to another window shows
    // too. With no focus widget it gives "(none)", which turns a lost focus into a readable
    // mismatch.
    std::string focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
    // The target is looked up anew for each key, so a sequence of presses follows the focus as it
    // moves. A failed assertion leaves only this function; walk carries on and records "(none)".
    void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key(key), modifiers);
    }
    // The names the focus visits, one key press each.
    std::vector<std::string> walk(int key, int presses, Qt::KeyboardModifiers modifiers = {}) {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            press(key, modifiers);
            // Recorded after the press, so the control the walk starts from is listed only if the
            // focus comes back to it.
            seen.push_back(focused());
        }
        return seen;
    }

    // These are the onClick names focusWindow gives its buttons, the hidden one included; the
    // tests count clicks under the same names.
    TestForm form{"Button2Click", "BitBtn4Click", "BitBtn0Click"};
};

using Names = std::vector<std::string>;

TEST_P(FocusTest, FirstActivationSkipsAHiddenFirstControl) { EXPECT_EQ(focused(), "Edit1"); }

TEST_P(FocusTest, TabAndShiftTabWrapAroundPassingHiddenAndDisabledControls) {
    // Four controls make the ring, so the fifth press is one past a full round: from Edit1 it ends
    // on Button2.
    EXPECT_EQ(walk(Qt::Key_Tab, 5), (Names{"Button2", "Memo3", "BitBtn4", "Edit1", "Button2"}));
    // Starts on Button2, where the forward walk ended, so the first step back is Edit1 and the
    // second wraps to BitBtn4.
    EXPECT_EQ(walk(Qt::Key_Backtab, 5, Qt::ShiftModifier), (Names{"Edit1", "BitBtn4", "Memo3", "Button2", "Edit1"}));
}

TEST_P(FocusTest, ArrowKeysOnButtonsMoveTheFocus) {
    form.windowed("Button2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::Key_Right, 1), Names{"Memo3"});
    // The focus is now in Memo3, where an arrow would move the caret, so it is set to a button
    // again before each key. BitBtn4 is last in the tab order, which makes Down wrap to Edit1.
    form.windowed("BitBtn4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::Key_Down, 1), Names{"Edit1"});
    form.windowed("Button2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::Key_Left, 1), Names{"Edit1"});
    form.windowed("BitBtn4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::Key_Up, 1), Names{"Memo3"});
    EXPECT_EQ(form.calls("Button2Click") + form.calls("BitBtn4Click"), 0);
}

TEST_P(FocusTest, ArrowKeysInTextInputsMoveTheCaret) {
    EditField& edit = *form.edit("Edit1");
    edit.setFocus(Qt::TabFocusReason);
    typeText(&edit, QStringLiteral("абв"));
    // The caret stands after the third letter, so two presses bring it from 3 to 1 while the focus
    // stays.
    EXPECT_EQ(walk(Qt::Key_Left, 2), (Names{"Edit1", "Edit1"}));
    EXPECT_EQ(edit.cursorPosition(), 1);
    EXPECT_EQ(walk(Qt::Key_Up, 1), Names{"Edit1"});

    MemoBox& memo = *form.memo("Memo3");
    memo.setFocus(Qt::TabFocusReason);
    memo.moveCursor(QTextCursor::Start);
    EXPECT_EQ(walk(Qt::Key_Down, 1), Names{"Memo3"});
    // Blocks count from 0: Down goes from "ab" to "cd", block 1, and Right then moves from column
    // 0 to column 1.
    EXPECT_EQ(memo.textCursor().blockNumber(), 1);
    EXPECT_EQ(walk(Qt::Key_Right, 1), Names{"Memo3"});
    EXPECT_EQ(memo.textCursor().positionInBlock(), 1);
}

TEST_P(FocusTest, EnterAndSpaceClickTheFocusedButton) {
    struct Press {
        const char* button;
        const char* handler;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    // Key_Return is the main key and Key_Enter the one on the keypad, hence the keypad modifier
    // with the latter.
    const Press presses[] = {
        {"Button2", "Button2Click", Qt::Key_Return, {}}, {"Button2", "Button2Click", Qt::Key_Enter, Qt::KeypadModifier},
        {"Button2", "Button2Click", Qt::Key_Space, {}},  {"BitBtn4", "BitBtn4Click", Qt::Key_Return, {}},
        {"BitBtn4", "BitBtn4Click", Qt::Key_Enter, Qt::KeypadModifier}, {"BitBtn4", "BitBtn4Click", Qt::Key_Space, {}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.button) + " key " + std::to_string(p.key));
        form.windowed(p.button)->setFocus(Qt::TabFocusReason);
        // All six presses share one form, so each is measured against the count just before it.
        const int before = form.calls(p.handler);
        press(p.key, p.modifiers);
        // A click by the keyboard may show the pressed look for a moment first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.calls(p.handler) == before + 1; }));
        // The wait ends as soon as the count is reached; running the pending events and counting
        // again catches a second click from the same key.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.calls(p.handler), before + 1);
        EXPECT_EQ(focused(), p.button);
    }
}

TEST_P(FocusTest, EnterAndEscapeElsewhereClickNothing) {
    // The focus is in Edit1 here, so both keys reach a text input and not a button.
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    form.windowed("Memo3")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(form.calls("Button2Click") + form.calls("BitBtn4Click") + form.calls("BitBtn0Click"), 0);
    // Escape must not close or hide the window either.
    EXPECT_TRUE(form.isVisible());
}

TEST_P(FocusTest, HidingAndShowingReturnsTheFocusToTheSameControl) {
    form.windowed("Memo3")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), "Memo3");
    form.hide();
    // Another window of the program is active meanwhile.
    QWidget other;
    // The other window takes the activation away, so the form has to regain its focus control when
    // it is activated again, not merely keep it.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    activate(form);
    EXPECT_EQ(focused(), "Memo3");
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusTest, ::testing::Values(
    WindowCase{"None", BorderStyle::bsNone, false},
    WindowCase{"Single", BorderStyle::bsSingle, false},
    WindowCase{"Sizeable", BorderStyle::bsSizeable, false},
    WindowCase{"NoneWithMenu", BorderStyle::bsNone, true},
    WindowCase{"SizeableWithMenu", BorderStyle::bsSizeable, true}
), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::screens::testing
