#pragma once

#include <cstdint>
#include <span>

namespace tw {

/// Brings the mix up to the level of other music on the device and keeps its peaks under full scale, so that chords
/// that ring together are held back instead of clipped. Its attack is instant and its knee soft: a single chord passes
/// nearly untouched.
class Limiter {
public:
    /// Levels in decibels of full scale.
    struct Shape {
        /// Applied to everything before the limiting.
        double gain;
        /// No output is louder.
        double ceiling;
        /// How far around the ceiling the limiting eases in.
        double knee;
        /// In seconds: how soon the gain comes back after a peak.
        double release;
    };

    Limiter(Shape shape, int sampleRate);

    /// Mono samples, one buffer after another.
    void process(std::span<std::int16_t> samples);

    /// What a steady peak at that level comes out at, both in decibels.
    [[nodiscard]] double outputLevel(double inputLevel) const;

private:
    Shape _shape;
    double _gain;
    double _kneeStart;
    double _releaseFactor;
    double _envelope = 0;
};

}  // namespace tw
