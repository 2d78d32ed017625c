#include "tools/soundgen/Waveguide.h"

#include <algorithm>
#include <cmath>

namespace tw::tools {
namespace {

constexpr double TREBLE = 4000;

/// Around here the ear is keenest to the stretch of the partials, so this is where the loop matches it.
constexpr double STRETCH_REFERENCE = 2500;

double gainPerPeriod(double frequency, double sustain) {
    return std::pow(0.001, 1 / (frequency * sustain));
}

}  // namespace

Waveguide::Waveguide(const Vibration& vibration)
    : _gain(gainPerPeriod(vibration.frequency, vibration.sustain)),
      _damping(LowPass::withGainAt(TREBLE, gainPerPeriod(vibration.frequency, vibration.trebleSustain))) {
    stiffen(vibration);
    tune(vibration.frequency);
}

double Waveguide::step(double force) {
    double returned = _damping.pass(_gain * _wave[_position]);
    for (AllPass& stage : _stiffness) returned = stage.pass(returned);
    const double atBridge = _fineTuning.pass(returned) + force;
    _wave[_position] = atBridge;
    if (++_position == _wave.size()) _position = 0;
    return atBridge;
}

double Waveguide::filterDelayAt(double hertz) const {
    return _damping.delayAt(hertz) + STIFFNESS_STAGES * _stiffness.front().delayAt(hertz);
}

// High partials travel faster on a stiff string. Bisects for the filters that give one of them its due lead.
void Waveguide::stiffen(const Vibration& vibration) {
    const double fundamental = vibration.frequency;
    const double partial = std::max(2.0, std::round(STRETCH_REFERENCE / fundamental));
    const double stretch = std::sqrt((1 + vibration.inharmonicity * partial * partial) / (1 + vibration.inharmonicity));
    const double dueLead = SAMPLE_RATE / fundamental * (1 - 1 / stretch);

    double low = 0;
    double high = 0.9;
    while (high - low > 1e-6) {
        const double pole = (low + high) / 2;
        _stiffness.fill(AllPass(pole));
        const double lead = filterDelayAt(fundamental) - filterDelayAt(fundamental * partial * stretch);
        (lead < dueLead ? low : high) = pole;
    }
}

// One trip round the loop must take exactly one period: at the top of the neck a sample too many is 50 cents.
void Waveguide::tune(double frequency) {
    const double remaining = SAMPLE_RATE / frequency - filterDelayAt(frequency);
    const double whole = std::floor(remaining - 0.5);
    _wave.assign(static_cast<std::size_t>(whole), 0);
    _fineTuning = AllPass::withDelayAt(frequency, remaining - whole);
}

}  // namespace tw::tools
