#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace tw::tools {

inline constexpr int SAMPLE_RATE = 44100;

/// Mono samples at `SAMPLE_RATE`; full scale is 1.
using Signal = std::vector<float>;

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

/// A frequency in radians per sample.
constexpr double angularFrequency(double hertz) {
    return 2 * std::numbers::pi * hertz / SAMPLE_RATE;
}

/// Random numbers that are the same with every standard library, which its distributions are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    double between(double low, double high) { return low + (high - low) * static_cast<double>(_engine()) / 0x1p32; }

private:
    std::mt19937 _engine;
};

}  // namespace tw::tools
