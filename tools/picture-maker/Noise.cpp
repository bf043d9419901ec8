/*
 * Supplies repeatable randomness and smooth noise from integer hashing. Dice steps a 64-bit state;
 * valueNoise blends hashed lattice corners, and fbm sums octaves of it.
 */
#include "picture-maker/Noise.h"

#include <algorithm>
#include <cmath>

namespace rebus::pictures {

std::uint64_t Dice::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, and dividing by 2^53 keeps the result below 1.
double Dice::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double Dice::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

namespace {

// Depends on the corner and seed alone, so neighbouring cells agree on shared corners. Negative
// coordinates wrap when made unsigned.
double lattice(std::int64_t ix, std::int64_t iy, std::uint32_t seed) {
    std::uint64_t h = std::uint64_t(ix) * 0x8da6b343ull ^ std::uint64_t(iy) * 0xd8163841ull ^
                      std::uint64_t(seed) * 0xcb1ab31full;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return double(h & 0xffffff) / double(0xffffff);
}

double fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
    // floor, not truncation, keeps cells even below zero: -0.25 lies in cell -1 at offset 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

double fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + 101u * i);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Two octaves weigh 0.5 and 0.25, so dividing by 0.75 restores 0..1. Needs at least one
    // octave.
    return sum / norm;
}

double smoothstep(double edge0, double edge1, double x) {
    // The edges must differ; edge0 above edge1 gives a falling ramp.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace rebus::pictures
