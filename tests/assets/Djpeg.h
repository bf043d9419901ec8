#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rebus::assets::testing {

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Runs libjpeg-turbo's djpeg on the file with the given switches and reads
// its PPM output. Fails the calling test (and returns an empty Ppm) if djpeg
// does not produce one.
Ppm runDjpeg(const std::vector<std::uint8_t>& jpeg, const std::string& switches);

}  // namespace rebus::assets::testing
