#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <optional>

namespace rebus {

// Keeps the task-bar entry right behind the program's window in the window
// manager's focus order. Window managers order their Alt+Tab lists by when
// each window last held the focus; the program's windows are kept off those
// lists, so the entry stands for them, and must stand where they do: xfwm4
// takes the first window listed for the one in front and picks the second.
// When one of the program's windows takes the focus from another program
// directly (a click on it, a command), not through the entry, the focus
// goes to the entry and straight back, on the X server alone: the toolkit
// is not told of either step.
class EntryFocusOrder : public QAbstractNativeEventFilter {
public:
    explicit EntryFocusOrder(uint32_t entry);
    ~EntryFocusOrder() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void activeChanged();

    uint32_t entry_;
    uint32_t active_ = 0;
    // The sequence numbers of the two focus requests of a pass, whose focus
    // notices are the program's own doing.
    std::optional<uint16_t> first_, second_;
};

}  // namespace rebus
