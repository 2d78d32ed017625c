/*
 * Runs 16-bit samples through a Limiter and compares the peaks that come out, in decibels below
 * full scale. Samples are changed in place, and the limiter carries its state from one call to the
 * next. The first test therefore makes a new limiter for each case, while the second relies on
 * that memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "hosts/desktop/Limiter.h"

namespace tw {
namespace {

constexpr int RATE = 44100;
// The knee is centered on the ceiling: raised levels from -3 to 1 are bent. An input of -8 is
// raised to -2, one decibel into the knee, and loses 1 / (2 * 4) of a decibel.
constexpr Limiter::Shape SHAPE{.gain = 6, .ceiling = -1, .knee = 4, .release = 0.1};

std::vector<std::int16_t> sine(double level, double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * RATE));
    const double amplitude = 32767 * std::pow(10, level / 20);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * 440 * i / RATE)));
    }
    return samples;
}

double peakLevel(std::span<const std::int16_t> samples) {
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit 16 bits.
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
    return 20 * std::log10(peak / 32768.0);
}

TEST(Limiter, RaisesWhatIsQuietEasesInAroundTheCeilingAndLetsNothingPastIt) {
    const struct {
        const char* why;
        double in;
        double out;
    } cases[] = {
        {"below the knee, the gain alone", -20, -14},
        {"at the knee's start", -9, -3},
        {"a decibel into the knee", -8, -2 - 1.0 / 8},
        {"at the knee's end", -5, -1},
        {"far above it", 0, -1},
    };
    for (const auto& c : cases) {
        Limiter limiter(SHAPE, RATE);
        auto samples = sine(c.in, 0.5);
        limiter.process(samples);
        // The first quarter of a second is left out, so that the limiter has settled.
        EXPECT_NEAR(peakLevel(std::span(samples).subspan(RATE / 4)), c.out, 0.05) << c.why;
        // The curve takes the level after the gain, so the gain is added here.
        EXPECT_NEAR(limiter.outputLevel(c.in + SHAPE.gain), c.out, 0.01) << c.why;
    }
}

TEST(Limiter, HoldsBackAnAttackAtOnceAndLetsGoWithinItsRelease) {
    Limiter limiter(SHAPE, RATE);
    // Silence, then a hundredth of a second at full scale, with no ramp between them.
    std::vector<std::int16_t> step(RATE / 10, 0);
    step.resize(step.size() + RATE / 100, 32767);
    limiter.process(step);
    EXPECT_LE(peakLevel(step), -0.999) << "not even its first sample passes, to a sample's rounding";

    // The same limiter goes on from the loud burst. The tone would come out at -14, but starts
    // below -16 and is back after half a second, five times the release.
    auto after = sine(-20, 1);
    limiter.process(after);
    EXPECT_LT(peakLevel(std::span(after).first(RATE / 100)), -16) << "still held back";
    EXPECT_NEAR(peakLevel(std::span(after).subspan(RATE / 2)), -14, 0.05) << "let go";
}

}  // namespace
}  // namespace tw
