/*
 * Keeps a non-owning pointer to the flow; setProcessFlow must run before processFlow dereferences
 * it.
 */
#include "flow/ProcessFlow.h"

namespace rebus {

namespace {
WindowFlow* theFlow = nullptr;
}

WindowFlow& processFlow() { return *theFlow; }
void setProcessFlow(WindowFlow* flow) { theFlow = flow; }

}  // namespace rebus
