// Input held back from a window just shown, and keys held across a window
// change, event by event: each row a player's way of pressing on, with the
// screen's answers set by the row.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "flow/InputGuard.h"
#include "flow/Timings.h"

namespace rebus {
namespace {

// Two windows on the same spot, as a question and the next one are.
const int kA = 0, kB = 0;
constexpr ScreenWindow A = &kA, B = &kB + 1;
constexpr int kReaction = int(timing::kReactionMs);
constexpr InputGuard::Burst kBurst{.intervalMs = 400, .distance = 5};

constexpr guard::Key kEnter{.key = 0x01000004, .scanCode = 36};
constexpr guard::Key kKeypadEnter{.key = 0x01000005, .scanCode = 104};

// What the screen does meanwhile.
struct Painted {
    ScreenWindow window;
};
struct Hidden {
    ScreenWindow window;
};
struct Retiring {
    ScreenWindow window;
};
using Change = std::variant<Painted, Hidden, Retiring>;

struct Step {
    int at;  // ms on the paint clock; presses are stamped alike
    std::variant<GuardEvent, Change> what;
    GuardVerdict expected = {};
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

class InputGuardTest : public ::testing::TestWithParam<Case> {};

TEST_P(InputGuardTest, DecidesEachEvent) {
    std::int64_t now = 0;
    std::set<ScreenWindow> visible{A}, awaiting, retiring;
    std::map<ScreenWindow, std::int64_t> painted{{A, -100'000}};
    InputGuard guard(GuardScreen{.retiring = [&](ScreenWindow w) { return retiring.contains(w); },
                                 .awaitingPaint = [&](ScreenWindow w) { return awaiting.contains(w); },
                                 .paintedAt = [&](ScreenWindow w) -> std::optional<std::int64_t> {
                                     const auto it = painted.find(w);
                                     return it == painted.end() ? std::nullopt : std::optional(it->second);
                                 },
                                 .visible = [&](ScreenWindow w) { return visible.contains(w); },
                                 .now = [&] { return now; }},
                     kBurst);
    int i = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << i++ << " at " << step.at);
        now = step.at;
        if (const auto* change = std::get_if<Change>(&step.what)) {
            if (const auto* p = std::get_if<Painted>(change)) {
                awaiting.erase(p->window);
                painted[p->window] = now;
            }
            else if (const auto* h = std::get_if<Hidden>(change)) visible.erase(h->window);
            else retiring.insert(std::get<Retiring>(*change).window);
            continue;
        }
        const GuardEvent& event = std::get<GuardEvent>(step.what);
        if (const auto* shown = std::get_if<guard::Shown>(&event)) {
            visible.insert(shown->window);
            awaiting.insert(shown->window);
            painted.erase(shown->window);
        }
        const GuardVerdict verdict = guard.handle(event);
        EXPECT_EQ(verdict.withhold, step.expected.withhold);
        EXPECT_EQ(verdict.awaitHandled, step.expected.awaitHandled);
    }
}

constexpr GuardVerdict kPass{}, kWithhold{.withhold = true}, kAwait{.awaitHandled = true};

guard::Press press(ScreenWindow w, int at, double x = 100) { return {.window = w, .stamp = std::uint64_t(at), .x = x, .y = 50}; }

// "Далее" clicked on A at 0: its handler shows B, painted at 100.
std::vector<Step> clickedOn(std::vector<Step> then) {
    std::vector<Step> steps{{0, GuardEvent{press(A, 0)}, kPass},
                            {20, GuardEvent{guard::Release{}}, kAwait},
                            {20, GuardEvent{guard::Shown{B}}, kPass},
                            {20, Change{Hidden{A}}},
                            {21, GuardEvent{guard::Handled{}}, kPass},
                            {100, Change{Painted{B}}}};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// Enter pressed on A's focused "Далее" at 0: its handler shows B.
std::vector<Step> enterOn(std::vector<Step> then) {
    std::vector<Step> steps{{0, GuardEvent{guard::KeyPress{A, kEnter}}, kAwait},
                            {1, GuardEvent{guard::Shown{B}}, kPass},
                            {1, Change{Hidden{A}}},
                            {2, GuardEvent{guard::Handled{}}, kPass},
                            {100, Change{Painted{B}}}};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, InputGuardTest,
    ::testing::Values(
        // The second click of a double click lands on B: not B's.
        Case{"SecondClickOfABurst", clickedOn({{150, GuardEvent{press(B, 150)}, kWithhold},
                                               {170, GuardEvent{guard::Release{}}, kWithhold}})},
        // Before B is painted, however late.
        Case{"NotYetPainted", {{0, GuardEvent{press(A, 0)}, kPass},
                               {20, GuardEvent{guard::Release{}}, kAwait},
                               {20, GuardEvent{guard::Shown{B}}, kPass},
                               {21, GuardEvent{guard::Handled{}}, kPass},
                               {5000, GuardEvent{press(B, 5000)}, kWithhold}}},
        // A burst begun within the reaction time goes on past it while its
        // presses come quickly and on the spot...
        Case{"ABurstGoesOn", clickedOn({{700, GuardEvent{press(B, 700)}, kWithhold},
                                        {720, GuardEvent{guard::Release{}}, kWithhold},
                                        {1000, GuardEvent{press(B, 1000)}, kWithhold},
                                        {1020, GuardEvent{guard::Release{}}, kWithhold},
                                        {1400, GuardEvent{press(B, 1400)}, kWithhold},
                                        {1420, GuardEvent{guard::Release{}}, kWithhold},
                                        // ...and ends with a pause.
                                        {1801, GuardEvent{press(B, 1801)}, kPass},
                                        {1820, GuardEvent{guard::Release{}}, kAwait}})},
        // ...or with a press elsewhere, aimed at B.
        Case{"ABurstEndsElsewhere", clickedOn({{700, GuardEvent{press(B, 700)}, kWithhold},
                                               {720, GuardEvent{guard::Release{}}, kWithhold},
                                               {900, GuardEvent{press(B, 900, 200)}, kPass}})},
        // Once the player has had time to see B, a click is B's.
        Case{"AfterTheReactionTime", clickedOn({{100 + kReaction - 1, GuardEvent{press(B, 799)}, kWithhold},
                                                {820, GuardEvent{guard::Release{}}, kWithhold},
                                                {1300, GuardEvent{press(B, 1300)}, kPass}})},
        Case{"JustAfterTheReactionTime", clickedOn({{100 + kReaction, GuardEvent{press(B, 800)}, kPass}})},
        // A window the desktop brought back (the task bar's restore), a menu,
        // a tool tip: shown by no press of the program's.
        Case{"ShownByTheDesktop", {{0, GuardEvent{guard::Shown{B}}, kPass},
                                   {5, Change{Painted{B}}},
                                   {6, GuardEvent{press(B, 6)}, kPass}}},
        Case{"AMenu", {{0, GuardEvent{press(A, 0)}, kPass},
                       {20, GuardEvent{guard::Shown{B, true}}, kPass},
                       {25, Change{Painted{B}}},
                       {30, GuardEvent{press(B, 30)}, kPass}}},
        // The window hidden, still on the screen until the next is painted.
        Case{"Retiring", {{0, Change{Retiring{A}}}, {5, GuardEvent{press(A, 5)}, kWithhold}}},
        // A window gone and another made at its address is a new window.
        Case{"GoneIsForgotten", clickedOn({{30, GuardEvent{guard::Gone{B}}, kPass},
                                           {40, GuardEvent{press(B, 40)}, kPass}})}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Keys, InputGuardTest,
    ::testing::Values(
        // Enter held on "Далее": its repeats reach no window until it is let
        // go, however late, whatever the toolkit marks a repeat...
        Case{"HeldEnter", enterOn({{500, GuardEvent{guard::KeyPress{B, kEnter}}, kWithhold},
                                   {530, GuardEvent{guard::KeyRelease{B, kEnter, false, true}}, kWithhold},
                                   {2000, GuardEvent{guard::KeyPress{B, kEnter}}, kWithhold},
                                   // ...as the keyboard tells.
                                   {2100, GuardEvent{guard::KeyRelease{B, kEnter, false, false}}, kWithhold},
                                   {2500, GuardEvent{guard::KeyPress{B, kEnter}}, kAwait}})},
        // Read late on a busy machine, the keyboard says the key is up at a
        // release with more of its repeats queued behind: each repeat's press
        // bears its release's stamp and is held back too. A press after the
        // last release is the player's.
        Case{"RepeatsReadAfterTheKeyboardLetGo",
             enterOn({{1500, GuardEvent{guard::KeyRelease{B, kEnter, false, false, 1000}}, kWithhold},
                      {1500, GuardEvent{guard::KeyPress{B, kEnter, 1000}}, kWithhold},
                      {1501, GuardEvent{guard::KeyRelease{B, kEnter, false, false, 1033}}, kWithhold},
                      {1501, GuardEvent{guard::KeyPress{B, kEnter, 1033}}, kWithhold},
                      {1502, GuardEvent{guard::KeyRelease{B, kEnter, false, false, 1066}}, kWithhold},
                      {3000, GuardEvent{guard::KeyPress{B, kEnter, 3000}}, kAwait}})},
        // Without stamps, the keyboard's word alone lets the key go.
        Case{"NoStamps", enterOn({{1500, GuardEvent{guard::KeyRelease{B, kEnter, false, false}}, kWithhold},
                                  {1500, GuardEvent{guard::KeyPress{B, kEnter}}, kAwait}})},
        // Without the keyboard's word, the first release not marked a repeat.
        Case{"LetGoWithoutTheKeyboard", enterOn({{500, GuardEvent{guard::KeyRelease{B, kEnter, true}}, kWithhold},
                                                 {530, GuardEvent{guard::KeyPress{B, kEnter}}, kWithhold},
                                                 {560, GuardEvent{guard::KeyRelease{B, kEnter}}, kWithhold},
                                                 {2500, GuardEvent{guard::KeyPress{B, kEnter}}, kAwait}})},
        // Another key is not the one held: B takes it once it has been seen.
        Case{"KeypadEnterIsAnotherKey", enterOn({{2000, GuardEvent{guard::KeyPress{B, kKeypadEnter}}, kAwait}})},
        Case{"AnotherKeyTooSoon", enterOn({{500, GuardEvent{guard::KeyPress{B, kKeypadEnter}}, kWithhold}})},
        // Without scan codes, keys are told apart by the toolkit's key.
        Case{"NoScanCodes", {{0, GuardEvent{guard::KeyPress{A, {kEnter.key, 0}}}, kAwait},
                             {1, GuardEvent{guard::Shown{B}}, kPass},
                             {2, GuardEvent{guard::Handled{}}, kPass},
                             {100, Change{Painted{B}}},
                             {2000, GuardEvent{guard::KeyPress{B, {kEnter.key, 0}}}, kWithhold},
                             {2001, GuardEvent{guard::KeyPress{B, {kKeypadEnter.key, 0}}}, kAwait}}},
        // A key let go before the next window came is held by nothing.
        Case{"ReleasedBeforeTheWindow", {{0, GuardEvent{guard::KeyPress{A, kEnter}}, kAwait},
                                         {10, GuardEvent{guard::KeyRelease{A, kEnter}}, kPass},
                                         {11, GuardEvent{guard::Handled{}}, kPass},
                                         {20, GuardEvent{guard::Shown{B}}, kPass},
                                         {25, Change{Painted{B}}},
                                         {30, GuardEvent{guard::KeyPress{B, kEnter}}, kAwait}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rebus
