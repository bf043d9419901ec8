/*
 * Links the flow's transition table to a form's named handlers.
 */
#include "screens/forms/Navigation.h"

#include "flow/ProcessFlow.h"
#include "flow/Transitions.h"
#include "screens/Form.h"

namespace rebus::screens {

void addNavigationHandlers(Form& form, WindowId id) {
    for (const Transition& t : transitions()) {
        if (t.window != id) continue;
        const std::string_view handler = t.handler;
        // The lambda holds only a view, so the table's text must outlive the form.
        form.addHandler(std::string(handler), [id, handler] { processFlow().runHandler(id, handler); });
    }
}

}  // namespace rebus::screens
