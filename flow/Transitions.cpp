/*
 * Holds the navigation between windows as a constant table, keyed by window and handler name.
 * WindowFlow::runHandler fetches a row through findTransition and runs its first stepCount steps
 * in order, so the order within a row matters: BitBtn2Click on Form1 hides Form1 before it shows
 * Form2. Both functions hand out views of static data, which stay valid for the whole run.
 */
#include "flow/Transitions.h"

#include <array>

namespace rebus {

namespace {

using W = WindowId;
using Op = FlowOp;
// Fills the second slot of one-step rows. Their stepCount of 1 keeps it from running; counted in,
// it would hide Form1.
constexpr FlowStep kNone{Op::Hide, W::Form1};

// Every way from one window to another. The question reactions (accept, hint,
// typing) change no window's visibility and are not here.
constexpr std::array kTransitions{
    Transition{W::Form1, "BitBtn2Click", {{{Op::Hide, W::Form1}, {Op::Show, W::Form2}}}, 2},
    Transition{W::Form1, "N2Click", {{{Op::Show, W::Form9}, kNone}}, 1},
    Transition{W::Form1, "N3Click", {{{Op::Close, W::Form1}, kNone}}, 1},
    Transition{W::Form2, "BitBtn2Click", {{{Op::Hide, W::Form2}, {Op::Show, W::Form3}}}, 2},
    Transition{W::Form2, "Button1Click", {{{Op::Close, W::Form2}, {Op::TerminateNow, W::Form2}}}, 2},
    Transition{W::Form3, "BitBtn2Click", {{{Op::Hide, W::Form3}, {Op::Show, W::Form4}}}, 2},
    Transition{W::Form3, "Image3Click", {{{Op::Show, W::Form8}, kNone}}, 1},
    Transition{W::Form3, "Button1Click", {{{Op::Close, W::Form3}, {Op::TerminateNow, W::Form3}}}, 2},
    Transition{W::Form4, "BitBtn2Click", {{{Op::Hide, W::Form4}, {Op::Show, W::Form5}}}, 2},
    Transition{W::Form4, "Button1Click", {{{Op::Close, W::Form4}, {Op::TerminateNow, W::Form4}}}, 2},
    // After the last question the results, then the thanks.
    Transition{W::Form5, "Button1Click", {{{Op::Close, W::Form5}, {Op::Show, W::Form7}}}, 2},
    Transition{W::Form7, "Button1Click", {{{Op::Close, W::Form7}, {Op::Show, W::Form10}}}, 2},
    Transition{W::Form8, "BitBtn1Click", {{{Op::Hide, W::Form8}, {Op::Show, W::Form3}}}, 2},
    Transition{W::Form9, "BitBtn1Click", {{{Op::Close, W::Form9}, {Op::Show, W::Form1}}}, 2},
    Transition{W::Form10, "Button1Click", {{{Op::TerminateNow, W::Form10}, kNone}}, 1},
};

}  // namespace

std::span<const Transition> transitions() { return kTransitions; }

// Both window and handler must match, since names such as BitBtn2Click recur across windows. On
// nullptr runHandler returns false and changes nothing.
const Transition* findTransition(WindowId window, std::string_view handler) {
    for (const Transition& t : kTransitions)
        if (t.window == window && t.handler == handler) return &t;
    return nullptr;
}

}  // namespace rebus
