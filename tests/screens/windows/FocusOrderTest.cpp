// The focus in the nine built windows: the order in which Tab walks their
// windowed controls, and the control that takes the focus when a window
// first becomes active.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BuiltWindows.h"

namespace rebus::screens::testing {
namespace {

using W = WindowId;
using Names = std::vector<std::string>;

std::string focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? utf8(w->objectName()) : "(none)";
}

void showAndActivate(Form& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// The windowed controls in the order of their TabOrder values.
struct TabRow {
    W window;
    Names order;
};
const TabRow kTabOrders[] = {
    {W::Form1, {"BitBtn1", "Memo1", "BitBtn2", "BitBtn3", "Edit1", "Memo2"}},
    {W::Form2, {"BitBtn1", "Memo1", "Edit1", "BitBtn3", "BitBtn2", "Memo2", "Button1"}},
    {W::Form3, {"Memo2", "BitBtn1", "Memo1", "Edit1", "BitBtn3", "BitBtn2", "Button1"}},
    {W::Form4, {"BitBtn1", "Memo1", "Edit1", "BitBtn3", "BitBtn2", "Memo2", "Button1"}},
    {W::Form5, {"BitBtn1", "Memo1", "Edit1", "BitBtn3", "Memo2", "Button1"}},
    {W::Form7, {"Button1"}},
    {W::Form8, {"Memo1", "BitBtn1"}},
    {W::Form9, {"Memo1", "BitBtn1"}},
    {W::Form10, {"Button1"}},
};

class TabOrder : public BuiltWindows {};

TEST_F(TabOrder, FocusChainHoldsEveryWindowedControlInTabOrder) {
    // The chain is a ring that Tab follows; hidden controls keep their place
    // in it.
    for (const TabRow& r : kTabOrders) {
        SCOPED_TRACE(nameOf(r.window));
        Form& f = form(r.window);
        const std::vector<QWidget*> controls = windowedControls(r.window);
        const std::set<QWidget*> windowed(controls.begin(), controls.end());
        Names ring;
        for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain())
            if (windowed.count(w)) ring.push_back(utf8(w->objectName()));
        const auto first = std::find(ring.begin(), ring.end(), r.order.front());
        ASSERT_NE(first, ring.end()) << r.order.front() << " is not in the focus chain";
        std::rotate(ring.begin(), first, ring.end());
        EXPECT_EQ(ring, r.order);
    }
}

TEST_F(TabOrder, TabAndShiftTabWalkTheShownControlsAndWrapAround) {
    for (const TabRow& r : kTabOrders) {
        SCOPED_TRACE(nameOf(r.window));
        Form& f = form(r.window);
        ASSERT_NO_FATAL_FAILURE(showAndActivate(f));
        // The reminder box is hidden until the user starts typing.
        Names shown;
        std::copy_if(r.order.begin(), r.order.end(), std::back_inserter(shown),
                     [](const std::string& name) { return name != "Memo2"; });

        f.windowed(shown.front())->setFocus(Qt::TabFocusReason);
        Names forward, backward;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward.push_back(focused());
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(focused());
        }
        f.hide();

        Names expectedForward(shown.begin() + 1, shown.end());
        expectedForward.push_back(shown.front());
        const Names expectedBackward(shown.rbegin(), shown.rend());
        EXPECT_EQ(forward, expectedForward);
        EXPECT_EQ(backward, expectedBackward);
    }
}

// Its own windows: none of them has been active before.
class FirstFocus : public BuiltWindows {};

TEST_F(FirstFocus, FirstActivationFocusesTheFirstShownEnabledControlInTabOrder) {
    const std::pair<W, const char*> rows[] = {
        {W::Form1, "BitBtn1"}, {W::Form2, "BitBtn1"}, {W::Form3, "BitBtn1"},  // Form3's Memo2 is hidden
        {W::Form4, "BitBtn1"}, {W::Form5, "BitBtn1"}, {W::Form7, "Button1"},
        {W::Form8, "Memo1"},   {W::Form9, "Memo1"},   {W::Form10, "Button1"},
    };
    for (const auto& [window, control] : rows) {
        SCOPED_TRACE(nameOf(window));
        Form& f = form(window);
        ASSERT_NO_FATAL_FAILURE(showAndActivate(f));
        EXPECT_EQ(focused(), control);
        f.hide();
    }
}

}  // namespace
}  // namespace rebus::screens::testing
