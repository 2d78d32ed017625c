/*
 * Brings sound files and device buffers down to one channel of floats and measures them. Both
 * sources pass through toMono, so the measurements need not know about channels or sample formats.
 * They leave the samples as they are; mix changes its recording in place, and between copies a
 * stretch into a new one. Where a time is given, indexAt turns it into a position.
 */
#include "listening/Recording.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace tw::listening {
namespace {

// The gain covers both the scale and the averaging. For two channels of 16 bits it is 1/65536, so
// a frame of 16384 and 0 becomes 0.25.
template <typename Sample>
std::vector<float> toMono(std::span<const Sample> interleaved, int channels, float fullScale) {
    std::vector<float> mono(interleaved.size() / channels);
    const float gain = 1 / (fullScale * static_cast<float>(channels));
    // The division sends all samples of a frame to one place: with two channels, 4 and 5 both go
    // to mono[2]. An incomplete last frame is left out.
    for (std::size_t i = 0; i < mono.size() * channels; ++i) mono[i / channels] += gain * interleaved[i];
    return mono;
}

}  // namespace

Recording::Recording(int sampleRate, std::vector<float> samples)
    : _sampleRate(sampleRate), _samples(std::move(samples)) {}

Recording Recording::fromFile(const std::string& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    // There is no handle to ask after a failed opening; given null, sf_strerror tells what went
    // wrong.
    if (!file) throw std::runtime_error("cannot open " + path + ": " + sf_strerror(nullptr));

    std::vector<float> samples(info.frames * info.channels);
    if (sf_readf_float(file.get(), samples.data(), info.frames) != info.frames) {
        throw std::runtime_error(path + " ends early");
    }
    return Recording(info.samplerate, toMono<float>(samples, info.channels, 1));
}

Recording Recording::fromPcm(std::span<const std::int16_t> samples, int sampleRate, int channels) {
    return Recording(sampleRate, toMono(samples, channels, 32768));
}

double Recording::duration() const {
    return static_cast<double>(_samples.size()) / _sampleRate;
}

Recording Recording::between(double from, double to) const {
    // The end is limited first and the beginning then to the end, so a stretch that is reversed or
    // lies past the recording comes out empty.
    const std::size_t end = std::min(indexAt(to), _samples.size());
    const std::size_t begin = std::min(indexAt(from), end);
    return Recording(_sampleRate, {_samples.data() + begin, _samples.data() + end});
}

void Recording::mix(const Recording& other, double at) {
    if (other._sampleRate != _sampleRate) throw std::invalid_argument("cannot mix different sample rates");
    std::size_t index = indexAt(at);
    // Never shrinks the recording, and fills a gap before a late start with silence.
    _samples.resize(std::max(_samples.size(), index + other._samples.size()));
    for (const float sample : other._samples) _samples[index++] += sample;
}

double Recording::peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Recording::mean() const {
    return std::accumulate(_samples.begin(), _samples.end(), 0.0) / static_cast<double>(_samples.size());
}

double Recording::level() const {
    // The samples are squared here, hence 10 and not 20 before the logarithm: a constant 0.1 has a
    // mean square of 0.01, which is -20 dB. Samples of nothing but zero give negative infinity.
    const double energy = std::inner_product(_samples.begin(), _samples.end(), _samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(_samples.size()));
}

double Recording::onset() const {
    const double threshold = peak() / 10;
    // Must exceed the threshold, not just equal it, so in pure silence nothing is found and the
    // result is the whole duration.
    const auto first = std::find_if(_samples.begin(), _samples.end(), [&](float s) { return std::abs(s) > threshold; });
    return static_cast<double>(first - _samples.begin()) / _sampleRate;
}

std::size_t Recording::indexAt(double time) const {
    // Times before the start count as 0. Rounding matters because 0.29 * 100 is slightly below 29
    // and would be cut to 28.
    return static_cast<std::size_t>(std::lround(std::max(time, 0.0) * _sampleRate));
}

}  // namespace tw::listening
