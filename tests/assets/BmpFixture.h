#pragma once

#include <cstdint>
#include <vector>

namespace rebus::assets::testing {

// A 24-bit Windows bitmap with a 40-byte info header, made from RGB888
// pixels given top row first.
struct BmpRecipe {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    bool topDown = false;          // negative height: rows stored from the top
    bool dropLastPadding = false;  // omit the padding after the last stored row
};

std::vector<std::uint8_t> makeBmp(const BmpRecipe& recipe);

// Little-endian field writers for damaging a made file.
void put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value);
void put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value);

}  // namespace rebus::assets::testing
