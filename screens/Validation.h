#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screens/Description.h"

namespace rebus::screens {

// Whether the window class has a handler of that name.
using HandlerLookup = std::function<bool(std::string_view)>;

// The first fault of a description, as a message that names the window, the
// control and the property; nothing when the description is sound.
std::optional<std::string> findDescriptionFault(const ScreenDescription& screen,
                                                const HandlerLookup& hasHandler);

}  // namespace rebus::screens
