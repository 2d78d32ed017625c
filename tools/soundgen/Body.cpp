#include "tools/soundgen/Body.h"

#include <array>
#include <cmath>

#include "tools/soundgen/Filters.h"

namespace tw::tools {
namespace {

struct Mode {
    double frequency;
    double quality;
    double gain;  ///< at the resonance; negative where the wood moves against the bridge
};

/// The resonances that are heard one by one. The strongest lie between two semitones, so that no note booms.
constexpr Mode LOW_MODES[] = {
    {101, 14, 1.6},  // the air in the sound hole
    {190, 16, 2.4},  // the top as a whole
    {240, 20, 1.3},  // the back
    {302, 24, 0.7},  // the top, rocking across the grain
    {381, 22, 1.6},  // the top, rocking along the grain
    {453, 28, 1.1}, {539, 30, 1.2}, {641, 32, 0.7}, {762, 34, 0.9}, {855, 36, 0.8}, {1017, 36, 1.1}, {1141, 38, 0.9},
};

// Higher up the resonances crowd together, and only their density and damping matter.
constexpr double CROWD_FROM = 1450;
constexpr double CROWD_TO = 10000;
constexpr std::size_t MODE_COUNT = 64;

/// What reaches the ear between the resonances.
constexpr float DIRECT_GAIN = 0.55F;

/// The body is too small to radiate anything below this.
constexpr double LOWEST_RADIATED = 48;

std::vector<Mode> bodyModes() {
    std::vector<Mode> modes(std::begin(LOW_MODES), std::end(LOW_MODES));
    const std::size_t crowd = MODE_COUNT - modes.size();
    Dice dice(1);
    for (std::size_t i = 0; i < crowd; ++i) {
        const double place = (static_cast<double>(i) + dice.between(0, 0.8)) / static_cast<double>(crowd);
        const double frequency = CROWD_FROM * std::pow(CROWD_TO / CROWD_FROM, place);
        const double sign = dice.between(-1, 1) < 0 ? -1 : 1;
        modes.push_back({frequency, dice.between(35, 70), sign * dice.between(1.4, 2.8)});
    }
    return modes;
}

/// One band-pass filter for each mode, laid out so that the compiler runs several at a time.
class Resonators {
public:
    explicit Resonators(const std::vector<Mode>& modes) {
        for (std::size_t i = 0; i < MODE_COUNT; ++i) {
            const double omega = angularFrequency(modes[i].frequency);
            const double width = std::sin(omega) / (2 * modes[i].quality);
            _drive[i] = static_cast<float>(modes[i].gain * width / (1 + width));
            _spring[i] = static_cast<float>(2 * std::cos(omega) / (1 + width));
            _friction[i] = static_cast<float>((1 - width) / (1 + width));
        }
    }

    float pass(float input) {
        const float change = input - _inputBefore;
        _inputBefore = _lastInput;
        _lastInput = input;

        float sums[LANES] = {};
        for (std::size_t first = 0; first < MODE_COUNT; first += LANES) {
            for (std::size_t lane = 0; lane < LANES; ++lane) sums[lane] += advance(first + lane, change);
        }
        return sums[0] + sums[1] + sums[2] + sums[3];
    }

private:
    static constexpr std::size_t LANES = 4;
    using PerMode = std::array<float, MODE_COUNT>;

    float advance(std::size_t mode, float change) {
        const float next = _drive[mode] * change + _spring[mode] * _last[mode] - _friction[mode] * _before[mode];
        _before[mode] = _last[mode];
        return _last[mode] = next;
    }

    PerMode _drive{}, _spring{}, _friction{};
    PerMode _last{}, _before{};
    float _lastInput = 0;
    float _inputBefore = 0;
};

}  // namespace

Signal radiate(const Signal& bridgeForce) {
    Resonators resonators(bodyModes());
    LowPass steadyForce = LowPass::withCorner(LOWEST_RADIATED);
    LowPass rumble = steadyForce;

    Signal sound;
    sound.reserve(bridgeForce.size());
    for (const float force : bridgeForce) {
        const auto moving = static_cast<float>(rumble.reject(steadyForce.reject(force)));
        sound.push_back(DIRECT_GAIN * moving + resonators.pass(moving));
    }
    return sound;
}

}  // namespace tw::tools
