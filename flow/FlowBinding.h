#pragma once

#include "flow/WindowId.h"

namespace rebus {

// What WindowFlow asks of the toolkit. The binding mirrors the controller: it
// never shows, hides or closes a window on its own.
class FlowBinding {
public:
    virtual ~FlowBinding() = default;
    // Make the window visible in the normal state, raise and activate it.
    virtual void showWindow(WindowId window) = 0;
    // Raise and activate a window that is already visible.
    virtual void raiseWindow(WindowId window) = 0;
    virtual void hideWindow(WindowId window) = 0;
    // Make a window visible again, as it was, when the program as a whole
    // comes back from being minimised (a maximised window stays maximised).
    virtual void restoreWindow(WindowId window) = 0;
    virtual void activateWindow(WindowId window) = 0;
    // Stop the event loop once the events already waiting have been handled.
    virtual void stopEventLoop() = 0;
    // End the process at once with exit code 0; does not return.
    [[noreturn]] virtual void terminateProcess() = 0;
};

}  // namespace rebus
