#pragma once

#include <cmath>

#include "runtime/object/Bytes.h"
#include "tools/soundgen/OggVorbis.h"

namespace tw::demo {

/// What the demo's pad plays all at once: more tones than a mixer has channels for unless it is asked.
inline constexpr double PITCHES[] = {200, 270, 340, 410, 480, 550, 620, 690, 760, 830, 900, 970};

/// A second of a quiet sine wave.
inline Bytes tone(double hertz) {
    tools::Signal signal(tools::SAMPLE_RATE);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = 0.07 * std::sin(tools::angularFrequency(hertz) * i);
    return Bytes(tools::encodeOggVorbis(signal, 1));
}

}  // namespace tw::demo
