#pragma once

#include <cstdint>

namespace rebus::pictures {

// A seeded random source whose sequence is fixed by this code alone (the
// standard distributions differ between libraries), so every run of the
// maker draws the same pictures.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double unit();                       // [0, 1)
    double range(double lo, double hi);  // [lo, hi)

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] on an integer lattice, and its fractal sum.
double valueNoise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, int octaves, std::uint32_t seed);

double smoothstep(double edge0, double edge1, double x);
double mix(double a, double b, double t);

}  // namespace rebus::pictures
