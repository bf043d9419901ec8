#pragma once

#include "flow/WindowId.h"

namespace rebus::screens {

class Form;

// Gives the window a handler for each of its rows in the flow's transition
// table; each runs that row on the process's window flow.
void addNavigationHandlers(Form& form, WindowId id);

}  // namespace rebus::screens
