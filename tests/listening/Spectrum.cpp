/*
 * Finds the sine waves that a recording is made of. The samples are windowed, padded with zeros
 * and transformed, each bin's strength becomes a level in decibels, and the peaks close enough to
 * the strongest are kept as partials. The bins are walked upwards, so the partials are in order of
 * frequency, and pitch() relies on that by taking the first.
 */
#include "listening/Spectrum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>

namespace tw::listening {
namespace {

using Complex = std::complex<double>;
using std::numbers::pi;

/// Below anything that 16 bits can hold.
constexpr double SILENCE = -120;

/// The fast Fourier transform, in place. The size is a power of two.
void transform(std::vector<Complex>& values) {
    const std::size_t size = values.size();
    // Puts the values into bit-reversed order, which the passes below need to work in place. The
    // second index counts from the top bit down: for a size of 8 it runs 4, 2, 6, 1, 5, 3, 7.
    for (std::size_t i = 1, reversed = 0; i < size; ++i) {
        std::size_t bit = size / 2;
        for (; (reversed & bit) != 0; bit /= 2) reversed ^= bit;
        reversed ^= bit;
        // Swaps each pair once; doing it from both sides would undo it.
        if (i < reversed) std::swap(values[i], values[reversed]);
    }
    // Each pass joins pairs of transforms of length `half` into ones twice as long.
    for (std::size_t half = 1; half < size; half *= 2) {
        for (std::size_t k = 0; k < half; ++k) {
            const Complex turn = std::polar(1.0, -pi * static_cast<double>(k) / static_cast<double>(half));
            for (std::size_t i = k; i < size; i += 2 * half) {
                const Complex odd = turn * values[i + half];
                // Has to come before the sum, which overwrites the value that both need.
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

/// The level in each bin below half the sample rate. The Blackman window keeps side lobes 58 dB down.
std::vector<double> binLevels(const std::vector<float>& samples) {
    const auto count = static_cast<double>(samples.size());
    // The zeros bring the bins closer together: 22050 samples at 44100 Hz are padded to 65536, so
    // the bins lie 0.67 Hz apart and not 2. Without samples there is a single bin, and so no
    // levels.
    std::vector<Complex> bins(std::bit_ceil(2 * samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * pi * static_cast<double>(i) / count;
        // The window averages 0.42, and a real sine puts half its amplitude into the negative
        // frequencies. Dividing by the one and doubling for the other makes a sine at full scale
        // read about 0 dB.
        bins[i] = samples[i] * (0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase)) * 2 / (0.42 * count);
    }
    transform(bins);

    std::vector<double> levels(bins.size() / 2);
    // The floor also keeps empty bins from becoming negative infinity, with which the parabola
    // could not be computed.
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = std::max(10 * std::log10(std::norm(bins[i])), SILENCE);
    return levels;
}

}  // namespace

double keyFrequency(int key) {
    // Twelve keys up double the frequency: key 81 gives 880 Hz.
    return 440 * std::exp2((key - 69) / 12.0);
}

double cents(double frequency, double reference) {
    return 1200 * std::log2(frequency / reference);
}

Spectrum::Spectrum(const Recording& recording, double range) {
    const std::vector<double> levels = binLevels(recording.samples());
    if (levels.empty()) return;
    const double threshold = *std::max_element(levels.begin(), levels.end()) - range;
    const double binWidth = recording.sampleRate() / (2 * static_cast<double>(levels.size()));

    for (std::size_t i = 1; i + 1 < levels.size(); ++i) {
        const double below = levels[i - 1], level = levels[i], above = levels[i + 1];
        // A peak may equal its upper neighbour but not its lower one, so a top of two equal bins
        // counts once and a flat floor not at all. This also keeps the divisor below from being
        // zero.
        if (level < threshold || level <= below || level < above) continue;
        // The top of the parabola through the three bins.
        const double offset = (below - above) / (2 * (below - 2 * level + above));
        // Levels of -10, -6 and -8 give an offset of 1/6 of a bin upwards and a top of about
        // -5.92.
        _partials.push_back({(static_cast<double>(i) + offset) * binWidth, level - (below - above) * offset / 4});
    }
}

std::optional<double> Spectrum::pitch() const {
    if (_partials.empty()) return std::nullopt;
    return _partials.front().frequency;
}

std::optional<Partial> Spectrum::partialNear(double frequency, double tolerance) const {
    std::optional<Partial> strongest;
    for (const Partial& partial : _partials) {
        if (std::abs(cents(partial.frequency, frequency)) > tolerance) continue;
        if (!strongest || partial.level > strongest->level) strongest = partial;
    }
    return strongest;
}

}  // namespace tw::listening
