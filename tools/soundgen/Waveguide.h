#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "tools/soundgen/Filters.h"

namespace tw::tools {

/// How a string vibrates in one plane.
struct Vibration {
    double frequency;      ///< of the fundamental, in hertz
    double sustain;        ///< seconds in which the lowest partials fall by 60 dB
    double trebleSustain;  ///< the same for a partial at 4 kHz, from the losses that grow with frequency alone
    double inharmonicity;  ///< B, where partial n lies at n * sqrt(1 + B * n * n) times an ideal string's fundamental
};

/// A stiff, lossy string as a loop in which a wave runs from the bridge to the fret and back.
class Waveguide {
public:
    explicit Waveguide(const Vibration& vibration);

    /// Adds `force` to the wave, advances by one sample and gives the force on the bridge.
    double step(double force);

private:
    static constexpr int STIFFNESS_STAGES = 4;

    [[nodiscard]] double filterDelayAt(double hertz) const;
    void stiffen(const Vibration& vibration);
    void tune(double frequency);

    double _gain;
    LowPass _damping;
    std::array<AllPass, STIFFNESS_STAGES> _stiffness;
    AllPass _fineTuning;
    std::vector<double> _wave;
    std::size_t _position = 0;
};

}  // namespace tw::tools
