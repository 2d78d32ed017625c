#include "hosts/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr double FULL_SCALE = 32768;

double toLinear(double decibels) {
    return std::pow(10, decibels / 20);
}

double toDecibels(double linear) {
    return 20 * std::log10(linear);
}

}  // namespace

Limiter::Limiter(Shape shape, int sampleRate)
    : _shape(shape),
      _gain(toLinear(shape.gain) / FULL_SCALE),
      _kneeStart(toLinear(shape.ceiling - shape.knee / 2)),
      _releaseFactor(std::exp(-1 / (shape.release * sampleRate))) {}

double Limiter::outputLevel(double inputLevel) const {
    const double above = inputLevel - (_shape.ceiling - _shape.knee / 2);
    if (above <= 0) return inputLevel;
    if (above >= _shape.knee) return _shape.ceiling;
    return inputLevel - above * above / (2 * _shape.knee);
}

void Limiter::process(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        double value = _gain * sample;
        // Holding the largest recent peak, rather than smoothing it, is what keeps every sample under the ceiling:
        // the gain for that peak brings all that is smaller even lower.
        _envelope = std::max(std::abs(value), _envelope * _releaseFactor);
        if (_envelope > _kneeStart) {
            const double level = toDecibels(_envelope);
            value *= toLinear(outputLevel(level) - level);
        }
        sample = static_cast<std::int16_t>(std::clamp(std::lround(value * FULL_SCALE), -32768L, 32767L));
    }
}

}  // namespace tw
