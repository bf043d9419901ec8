#pragma once

#include <optional>
#include <string_view>

#include "screens/Color.h"

namespace rebus::screens {

struct FontStyle {
    bool fsBold = false;
    bool fsItalic = false;
    bool fsUnderline = false;
    bool operator==(const FontStyle&) const = default;
};

inline constexpr FontStyle fsRegular{};
inline constexpr FontStyle fsBold{.fsBold = true};
inline constexpr FontStyle fsBoldItalic{.fsBold = true, .fsItalic = true};
inline constexpr FontStyle fsBoldUnderline{.fsBold = true, .fsUnderline = true};

enum class Charset { DEFAULT_CHARSET };
enum class Pitch { fpDefault, fpFixed };

// A font as a description writes it: any field may be left out.
struct FontDescription {
    std::optional<std::string_view> name{};
    std::optional<int> height{};  // negative: character height in pixels
    std::optional<Color> color{};
    std::optional<FontStyle> style{};
    std::optional<Charset> charset{};
    std::optional<Pitch> pitch{};
};

// A font with every field settled.
struct Font {
    std::string_view name = "MS Sans Serif";
    int height = -11;
    Color color = Color::clWindowText;
    FontStyle style{};
    Charset charset = Charset::DEFAULT_CHARSET;
    Pitch pitch = Pitch::fpDefault;
    bool operator==(const Font&) const = default;
};

// Fields left out take the font defaults, never an enclosing window's values.
Font settle(const FontDescription& description);

}  // namespace rebus::screens
