#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rebus::assets {

// The bytes of a picture or glyph file carried in the program, by file name
// ("form1-background.jpg", "hint.bmp"). Empty for an unknown name, and for a
// file that was missing when the build was configured.
std::span<const std::uint8_t> embeddedFile(std::string_view name);

}  // namespace rebus::assets
