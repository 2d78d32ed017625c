#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw::listening {

/// Mono audio to be measured. Times are in seconds, and full scale is 1.
class Recording {
public:
    explicit Recording(int sampleRate, std::vector<float> samples = {});

    /// Decodes a sound file, averaging its channels. Throws `std::runtime_error` if it cannot.
    [[nodiscard]] static Recording fromFile(const std::string& path);

    /// Takes interleaved samples as a sound device gets them, averaging the channels.
    [[nodiscard]] static Recording fromPcm(std::span<const std::int16_t> samples, int sampleRate, int channels);

    [[nodiscard]] int sampleRate() const { return _sampleRate; }
    [[nodiscard]] const std::vector<float>& samples() const { return _samples; }
    [[nodiscard]] double duration() const;

    /// As much of that stretch as there is.
    [[nodiscard]] Recording between(double from, double to) const;

    /// Adds a recording of the same sample rate at unit gain, without clipping, and grows to hold it.
    void mix(const Recording& other, double at);

    [[nodiscard]] double peak() const;
    [[nodiscard]] double mean() const;

    /// The root mean square, in decibels below full scale (so negative).
    [[nodiscard]] double level() const;

    /// When the sound first reaches a tenth of its peak.
    [[nodiscard]] double onset() const;

private:
    [[nodiscard]] std::size_t indexAt(double time) const;

    int _sampleRate;
    std::vector<float> _samples;
};

}  // namespace tw::listening
