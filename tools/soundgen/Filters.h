#pragma once

#include <cmath>

#include "tools/soundgen/Signal.h"

namespace tw::tools {

/// A one-pole low-pass filter with unit gain at 0 Hz.
class LowPass {
public:
    explicit LowPass(double pole) : _pole(pole) {}

    static LowPass withCorner(double hertz) { return LowPass(std::exp(-angularFrequency(hertz))); }

    /// The filter that passes `gain`, which is below 1, of a tone at `hertz`.
    static LowPass withGainAt(double hertz, double gain) {
        const double sum = 1 + (1 - std::cos(angularFrequency(hertz))) / (1 / (gain * gain) - 1);
        return LowPass(sum - std::sqrt(sum * sum - 1));
    }

    double pass(double input) { return _output = (1 - _pole) * input + _pole * _output; }

    /// What the filter takes out of the input: its use as a high-pass filter.
    double reject(double input) { return input - pass(input); }

    /// The phase delay of a tone, in samples.
    [[nodiscard]] double delayAt(double hertz) const {
        const double omega = angularFrequency(hertz);
        return std::atan2(_pole * std::sin(omega), 1 - _pole * std::cos(omega)) / omega;
    }

private:
    double _pole;
    double _output = 0;
};

/// A first-order all-pass filter: a delay that need not be a whole number of samples, and that varies with frequency.
class AllPass {
public:
    /// From 0 (one sample for all tones) towards 1, low tones are held back ever longer than high ones.
    explicit AllPass(double pole = 0) : _pole(pole) {}

    /// The filter that delays a tone at `hertz` by exactly `samples`, which should be near 1.
    static AllPass withDelayAt(double hertz, double samples) {
        const double half = angularFrequency(hertz) / 2;
        return AllPass(std::sin((samples - 1) * half) / std::sin((samples + 1) * half));
    }

    double pass(double input) {
        const double output = _state - _pole * input;
        _state = input + _pole * output;
        return output;
    }

    /// The phase delay of a tone, in samples.
    [[nodiscard]] double delayAt(double hertz) const { return 1 + 2 * LowPass(_pole).delayAt(hertz); }

private:
    double _pole;
    double _state = 0;
};

}  // namespace tw::tools
