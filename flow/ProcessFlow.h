#pragma once

#include "flow/WindowFlow.h"

namespace rebus {

// The one window flow of the process, reached by every window's handlers.
WindowFlow& processFlow();
void setProcessFlow(WindowFlow* flow);

}  // namespace rebus
