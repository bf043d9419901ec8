/*
 * Translates window ids to names and back; kNames must keep the order of indexOf, because both
 * directions read it through nameOf.
 */
#include "flow/WindowId.h"

namespace rebus {

namespace {
constexpr std::array<std::string_view, 9> kNames{
    "Form1", "Form2", "Form3", "Form4", "Form5", "Form7", "Form8", "Form9", "Form10",
};
}

std::string_view nameOf(WindowId id) { return kNames[indexOf(id)]; }

std::optional<WindowId> windowNamed(std::string_view name) {
    for (WindowId id : kCreationOrder)
        if (nameOf(id) == name) return id;
    return std::nullopt;
}

}  // namespace rebus
