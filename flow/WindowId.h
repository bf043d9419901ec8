/*
 * Names the quiz's windows and maps each to a dense index and to and from its text name.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rebus {

// The nine windows; the numbering skips 6.
enum class WindowId { Form1, Form2, Form3, Form4, Form5, Form7, Form8, Form9, Form10 };

// Holds the enumerators' own order, so kCreationOrder[indexOf(id)] is id.
inline constexpr std::array<WindowId, 9> kCreationOrder{
    WindowId::Form1, WindowId::Form2, WindowId::Form3, WindowId::Form4, WindowId::Form5,
    WindowId::Form7, WindowId::Form8, WindowId::Form9, WindowId::Form10,
};

// Form7 gives 5, because the index counts enumerators and not the digits in their names.
inline constexpr std::size_t indexOf(WindowId id) { return static_cast<std::size_t>(id); }

std::string_view nameOf(WindowId id);
std::optional<WindowId> windowNamed(std::string_view name);

}  // namespace rebus
