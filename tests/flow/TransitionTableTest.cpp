// Every navigation handler of the program, run from a state where only its own
// window is visible: the toolkit calls it causes, in order, and what is
// visible afterwards.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FakeFlowBinding.h"
#include "flow/Transitions.h"
#include "flow/WindowFlow.h"

namespace rebus {
namespace {

using test::FakeFlowBinding;
using test::ProcessTerminated;
using W = WindowId;

// How a handler leaves the run: No keeps it going, RoadA asks the event loop to stop and still
// returns, and Terminates never returns, which the fake binding imitates by throwing
// ProcessTerminated.
enum class Ends { No, RoadA, Terminates };

struct Row {
    W window;
    const char* handler;
    std::vector<std::string> calls;
    std::set<W> visibleAfter;
    // Empty when the handler leaves no window visible, as when Form2's Button1Click hides its own
    // window before it terminates.
    std::optional<W> activeAfter;
    Ends ends = Ends::No;
};

// Built on the first call, then shared by the parameterised test and the check that table and rows
// agree. A hide here brings no "activate" line because no other window is visible at that moment.
// Form10 terminates without a hide, so it still counts as visible and active afterwards.
const std::vector<Row>& rows() {
    static const std::vector<Row> kRows{
        {W::Form1, "BitBtn2Click", {"hide Form1", "show Form2"}, {W::Form2}, W::Form2},
        {W::Form1, "N2Click", {"show Form9"}, {W::Form1, W::Form9}, W::Form9},
        {W::Form1, "N3Click", {"stop"}, {W::Form1}, W::Form1, Ends::RoadA},
        {W::Form2, "BitBtn2Click", {"hide Form2", "show Form3"}, {W::Form3}, W::Form3},
        {W::Form2, "Button1Click", {"hide Form2", "terminate"}, {}, std::nullopt, Ends::Terminates},
        {W::Form3, "BitBtn2Click", {"hide Form3", "show Form4"}, {W::Form4}, W::Form4},
        {W::Form3, "Image3Click", {"show Form8"}, {W::Form3, W::Form8}, W::Form8},
        {W::Form3, "Button1Click", {"hide Form3", "terminate"}, {}, std::nullopt, Ends::Terminates},
        {W::Form4, "BitBtn2Click", {"hide Form4", "show Form5"}, {W::Form5}, W::Form5},
        {W::Form4, "Button1Click", {"hide Form4", "terminate"}, {}, std::nullopt, Ends::Terminates},
        {W::Form5, "Button1Click", {"hide Form5", "show Form7"}, {W::Form7}, W::Form7},
        {W::Form7, "Button1Click", {"hide Form7", "show Form10"}, {W::Form10}, W::Form10},
        {W::Form8, "BitBtn1Click", {"hide Form8", "show Form3"}, {W::Form3}, W::Form3},
        {W::Form9, "BitBtn1Click", {"hide Form9", "show Form1"}, {W::Form1}, W::Form1},
        {W::Form10, "Button1Click", {"terminate"}, {W::Form10}, W::Form10, Ends::Terminates},
    };
    return kRows;
}

std::set<W> visibleWindows(const WindowFlow& flow) {
    std::set<W> out;
    for (W w : kCreationOrder)
        if (flow.visible(w)) out.insert(w);
    return out;
}

class TransitionRow : public ::testing::TestWithParam<Row> {
protected:
    FakeFlowBinding binding;
    WindowFlow flow{binding};

    // Show comes before Hide so that the row's window is already active when Form1 goes and no
    // activation has to be passed on. The log is cleared last, leaving just the handler's own
    // calls to compare. A failed assertion here keeps the test body from running.
    void SetUp() override {
        test::startUp(flow);
        flow.taskbarRestored();  // Form1 shown
        flow.Show(GetParam().window);
        if (GetParam().window != W::Form1) flow.Hide(W::Form1);
        ASSERT_EQ(visibleWindows(flow), std::set<W>{GetParam().window});
        binding.calls.clear();
    }
};

TEST_P(TransitionRow, RunsItsEffectsInOrder) {
    const Row& row = GetParam();
    if (row.ends == Ends::Terminates) {
        // The fake logs "terminate" before it throws, so the checks below apply to this road too.
        // The run state is expected to be still Running, since only road A moves it to Ending.
        EXPECT_THROW(flow.runHandler(row.window, row.handler), ProcessTerminated);
    } else {
        EXPECT_TRUE(flow.runHandler(row.window, row.handler));
    }
    EXPECT_EQ(binding.calls, row.calls);
    EXPECT_EQ(visibleWindows(flow), row.visibleAfter);
    EXPECT_EQ(flow.activeWindow(), row.activeAfter);
    EXPECT_EQ(flow.runState(), row.ends == Ends::RoadA ? RunState::Ending : RunState::Running);
}

INSTANTIATE_TEST_SUITE_P(Table, TransitionRow, ::testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(nameOf(info.param.window)) + "_" + info.param.handler;
});

TEST(TransitionTable, HoldsExactlyTheNavigationHandlers) {
    // Comparing whole sets finds both a transition without a row and a row without a transition. A
    // set would swallow a duplicate, so the result of emplace is checked while the table is read.
    std::set<std::pair<W, std::string>> expected, actual;
    for (const Row& row : rows()) expected.emplace(row.window, row.handler);
    for (const Transition& t : transitions()) {
        EXPECT_TRUE(actual.emplace(t.window, std::string(t.handler)).second)
            << "twice: " << nameOf(t.window) << " " << t.handler;
    }
    EXPECT_EQ(actual, expected);
}

// The results come after the last question and only there.
TEST(TransitionTable, OnlyTheLastQuestionShowsTheResultsWindow) {
    // This reads the steps without running them and would also pass if no transition showed Form7;
    // the Form5 row in rows() covers that case.
    for (const Transition& t : transitions())
        for (int i = 0; i < t.stepCount; ++i)
            if (t.steps[i].op == FlowOp::Show && t.steps[i].window == W::Form7) {
                EXPECT_EQ(std::pair(t.window, t.handler), std::pair(W::Form5, std::string_view("Button1Click")));
            }
}

// Events that are not navigation: Form5 has no "Далее", Form1 no "Закрыть",
// the question reactions and Form7's creation change no window.
TEST(TransitionTable, OtherEventsChangeNoWindow) {
    // Several of these names are handlers of other windows: BitBtn2Click navigates from Form1 but
    // not from Form9, so a lookup by name alone would fail here.
    const std::pair<W, const char*> others[] = {
        {W::Form5, "BitBtn2Click"}, {W::Form1, "Button1Click"}, {W::Form1, "BitBtn3Click"},
        {W::Form2, "BitBtn1Click"}, {W::Form3, "Edit1Change"},  {W::Form7, "FormCreate"},
        {W::Form8, "Button1Click"}, {W::Form9, "BitBtn2Click"}, {W::Form10, "BitBtn2Click"},
    };
    FakeFlowBinding binding;
    WindowFlow flow{binding};
    test::startUp(flow);
    flow.taskbarRestored();
    binding.calls.clear();
    for (auto [window, handler] : others) {
        SCOPED_TRACE(std::string(nameOf(window)) + " " + handler);
        EXPECT_FALSE(flow.runHandler(window, handler));
    }
    EXPECT_TRUE(binding.calls.empty());
    EXPECT_EQ(visibleWindows(flow), std::set<W>{W::Form1});
    EXPECT_EQ(flow.runState(), RunState::Running);
}

}  // namespace
}  // namespace rebus
