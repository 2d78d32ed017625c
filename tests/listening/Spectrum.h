#pragma once

#include <optional>
#include <vector>

#include "listening/Recording.h"

namespace tw::listening {

/// The frequency of a MIDI key (69 is the A of 440 Hz, 40 a guitar's lowest E).
[[nodiscard]] double keyFrequency(int key);

/// How far `frequency` lies above `reference`, in hundredths of a semitone.
[[nodiscard]] double cents(double frequency, double reference);

/// A sine wave within a sound.
struct Partial {
    double frequency;  ///< in hertz
    double level;      ///< of its amplitude, in decibels below full scale
};

/// The partials of a recording. Half a second of it is enough to tell a guitar's lowest semitones apart.
class Spectrum {
public:
    /// Partials more than `range` decibels below the strongest are not heard.
    explicit Spectrum(const Recording& recording, double range = 30);

    /// From low to high; none in silence.
    [[nodiscard]] const std::vector<Partial>& partials() const { return _partials; }

    /// The frequency of the lowest partial: the pitch of a note, or the bass of a chord.
    [[nodiscard]] std::optional<double> pitch() const;

    /// The strongest partial within `tolerance` cents of the frequency. It may be an overtone of a lower note.
    [[nodiscard]] std::optional<Partial> partialNear(double frequency, double tolerance) const;

private:
    std::vector<Partial> _partials;
};

}  // namespace tw::listening
