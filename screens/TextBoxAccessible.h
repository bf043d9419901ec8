#pragma once

class QAccessibleInterface;
class QObject;

namespace rebus::screens {

// The answer field and the read-only text boxes (the hint, the reminder) as a
// screen reader reads them; nothing for any other object.
QAccessibleInterface* makeTextBoxAccessible(QObject* object);

}  // namespace rebus::screens
