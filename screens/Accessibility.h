#pragma once

class QAccessibleInterface;

namespace rebus::screens {

class ClientArea;
class DrawnControl;

// Lets screen readers see what the program draws itself: the labels and the
// described pictures of each client area, and the answer field with the
// label that names it. Building a window installs it for the application.
void installAccessibility();

// The object a screen reader sees for one drawn control; not yet registered.
QAccessibleInterface* makeDrawnAccessible(ClientArea* area, DrawnControl* control);

}  // namespace rebus::screens
