/*
 * Builds signals whose content is known in advance and checks that the spectrum finds their
 * partials, levels and pitch, and finds no pitch in silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "listening/Spectrum.h"

namespace tw::listening {
namespace {

TEST(Spectrum, FindsExactlyTheTonesOfAKnownMixture) {
    constexpr int RATE = 48000;
    const Partial tones[] = {{82.41, -26}, {164.82, -6}, {1318.51, -20}};
    std::vector<std::int16_t> stereo;
    for (int i = 0; i < RATE / 2; ++i) {
        double sum = 0;
        for (const Partial& tone : tones) {
            sum += std::pow(10, tone.level / 20) * std::sin(2 * std::numbers::pi * tone.frequency * i / RATE);
        }
        // The amplitudes add up to about 0.05 + 0.50 + 0.10 = 0.65, so the cast can not overflow.
        // Both channels get the same sample.
        stereo.insert(stereo.end(), 2, static_cast<std::int16_t>(sum * 32767));
    }

    const Spectrum spectrum(Recording::fromPcm(stereo, RATE, 2));
    EXPECT_EQ(spectrum.partials().size(), std::size(tones));
    // The lowest tone is the pitch, although its octave is 20 dB stronger.
    EXPECT_NEAR(cents(spectrum.pitch().value(), 82.41), 0, 0.1);
    for (const Partial& tone : tones) {
        EXPECT_NEAR(spectrum.partialNear(tone.frequency, 0.1).value().level, tone.level, 0.1);
    }
    EXPECT_FALSE(spectrum.partialNear(87.31, 50));
}

TEST(Spectrum, HearsNoPitchInSilence) {
    EXPECT_FALSE(Spectrum(Recording(44100)).pitch());
    EXPECT_FALSE(Spectrum(Recording(44100, std::vector<float>(1000))).pitch());
}

}  // namespace
}  // namespace tw::listening
