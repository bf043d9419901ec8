#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace rebus {

// Keeps the task-bar entry right behind the program's window in the window
// manager's focus order. Window managers order their Alt+Tab lists by when
// each window last held the focus; where the program's windows are kept off
// those lists, the entry stands for them, and must stand where they do:
// xfwm4 takes the first window listed for the one in front and picks the
// second, and openbox goes from the program used last to the one before it,
// not back to the program, when the entry is further down its list.
// When one of the program's windows takes the focus from another program
// directly (a click on it, a command), not through the entry, the focus
// goes to the entry and straight back, on the X server alone: the toolkit
// is not told of either step.
class EntryFocusOrder : public QAbstractNativeEventFilter {
public:
    // Whether the window manager that names itself so needs the entry kept
    // in its place: xfwm4 and openbox. KWin's Alt+Tab goes right without
    // the pass and astray with it; mutter's order does not follow a focus
    // that it did not give.
    static bool neededUnder(std::string_view windowManager);

    // `quiet` tells whether the program has no window of its own on the way
    // to the front: while one is, the window manager is still moving the
    // focus, and a pass would bring back the window it has just left.
    EntryFocusOrder(uint32_t entry, std::function<bool()> quiet);
    ~EntryFocusOrder() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void activeChanged();

    uint32_t entry_;
    std::function<bool()> quiet_;
    uint32_t active_ = 0;
    // The sequence numbers of the two focus requests of a pass, whose focus
    // notices are the program's own doing.
    std::optional<uint16_t> first_, second_;
};

}  // namespace rebus
