#pragma once

#include <span>
#include <string_view>

#include "flow/WindowId.h"

namespace rebus {

enum class FlowOp { Show, Hide, Close, TerminateNow };

struct FlowStep {
    FlowOp op;
    WindowId window;  // unused by TerminateNow
};

// One navigation event of a window: its handler and the flow steps it runs.
struct Transition {
    WindowId window;
    std::string_view handler;
    std::array<FlowStep, 2> steps;
    int stepCount;
};

std::span<const Transition> transitions();
const Transition* findTransition(WindowId window, std::string_view handler);

}  // namespace rebus
