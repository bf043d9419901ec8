#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screens/Description.h"

namespace rebus::screens {

// Whether the window class has a handler of that name.
using HandlerLookup = std::function<bool(std::string_view)>;

// A control that the window class's handlers act on, by name and kind.
struct UsedControl {
    std::string name;
    ControlKind kind;
};

// The first fault of a description, as a message that names the window, the
// control and the property; nothing when the description is sound. A control
// the window class uses must be in the description with that kind.
std::optional<std::string> findDescriptionFault(const ScreenDescription& screen,
                                                const HandlerLookup& hasHandler,
                                                std::span<const UsedControl> used = {});

}  // namespace rebus::screens
