#include "tools/soundgen/Guitar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/soundgen/Body.h"
#include "tools/soundgen/Filters.h"
#include "tools/soundgen/Waveguide.h"

namespace tw::tools {
namespace {

/// An open string; see `Vibration` for the first three.
struct Gauge {
    double sustain;
    double trebleSustain;
    double inharmonicity;
    double brightness;  ///< hertz above which the pick's release is too slow to excite the string
    double scrape;      ///< the noise of the pick, against the force of the pluck
};

/// A light set: two plain strings, and four wound ones, whose windings damp the treble and rasp under the pick.
constexpr std::array<Gauge, STRING_COUNT> GAUGES{{
    {6.0, 3.2, 1.3e-5, 7000, 0.05},
    {6.5, 2.8, 4.0e-5, 6200, 0.05},
    {7.0, 1.9, 2.0e-5, 5400, 0.10},
    {7.5, 1.7, 2.6e-5, 5000, 0.11},
    {8.0, 1.5, 4.0e-5, 4600, 0.12},
    {8.5, 1.3, 7.0e-5, 4200, 0.13},
}};

/// From the bridge to the pick, as a share of the open string.
constexpr double PICK_POSITION = 0.155;
constexpr double SCRAPE_SECONDS = 0.004;

/// The root mean square of every note over its first `LOUDNESS_SECONDS`.
constexpr double LOUDNESS = 0.036;
constexpr double LOUDNESS_SECONDS = 0.4;

/// The pick's first swing can stand out from a note by 17 dB, and by 9 from another, which would make single strings
/// sound uneven and leave the mix less room. Above this it is taken down.
constexpr double HIGHEST_PEAK = 4.5 * LOUDNESS;
constexpr double TAMING_ATTACK_SECONDS = 0.001;
constexpr double TAMING_RELEASE_SECONDS = 0.03;

constexpr double SILENT_SECONDS = 0.04;

/// The share of the open string that vibrates.
double vibratingLength(const Note& note) {
    return std::exp2(-note.fret / 12.0);
}

/// From 3.9 seconds for the lowest note to 2.1 for the highest.
double duration(const Note& note) {
    return 3.9 - 0.45 * std::log2(note.frequency() / Note{STRING_COUNT - 1, 0}.frequency());
}

/// Parallel to the top a string moves the bridge little, and so rings long. A shorter one is stiffer and dies sooner.
Vibration alongTheTop(const Note& note) {
    const Gauge& gauge = GAUGES.at(note.string);
    const double length = vibratingLength(note);
    return {note.frequency(), gauge.sustain * std::pow(length, 0.55), gauge.trebleSustain * std::pow(length, 0.3),
            gauge.inharmonicity / (length * length)};
}

/// At right angles to the top the string is loud and soon spent, and the yielding bridge puts it slightly out of
/// tune. The two planes together give a guitar's quick first decay, long tail and slowly beating partials.
Vibration intoTheTop(const Note& note, Dice& dice) {
    Vibration vibration = alongTheTop(note);
    vibration.frequency *= std::exp2(dice.between(0.5, 0.9) / 1200);
    vibration.sustain *= 0.42;
    vibration.trebleSustain *= 0.6;
    return vibration;
}

/// The first period of the force on the bridge. The corner that the pick leaves in the string makes it a pulse whose
/// width is the pick's position, and so silences the partials that have a node there.
Signal pickStroke(const Note& note, Dice& dice) {
    const Gauge& gauge = GAUGES.at(note.string);
    // The hand moves towards the bridge for high frets, or it would pick them at their hollow-sounding middle.
    const double position = PICK_POSITION * dice.between(0.92, 1.08) / std::pow(vibratingLength(note), 0.4);
    const double width = position * SAMPLE_RATE / note.frequency();

    LowPass release = LowPass::withCorner(gauge.brightness);
    LowPass pickEdge = LowPass::withCorner(2 * gauge.brightness);
    Signal stroke(samplesIn(10 * SCRAPE_SECONDS));
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const auto time = static_cast<double>(i);
        const double pulse = std::clamp(width - time, 0.0, 1.0);
        const double scrape = gauge.scrape * dice.between(-1, 1) * std::exp(-time / (SCRAPE_SECONDS * SAMPLE_RATE));
        stroke[i] = static_cast<float>(pickEdge.pass(release.pass(pulse + scrape)));
    }
    return stroke;
}

Signal bridgeForce(const Note& note) {
    Dice dice(note.index());
    const Signal stroke = pickStroke(note, dice);
    Waveguide into(intoTheTop(note, dice));
    Waveguide along(alongTheTop(note));

    Signal force(samplesIn(duration(note)));
    for (std::size_t i = 0; i < force.size(); ++i) {
        const double pick = i < stroke.size() ? stroke[i] : 0;
        force[i] = static_cast<float>(0.62 * into.step(pick) + 0.38 * along.step(pick));
    }
    return force;
}

void setLoudness(Signal& sound) {
    const std::size_t count = samplesIn(LOUDNESS_SECONDS);
    double energy = 0;
    for (std::size_t i = 0; i < count; ++i) energy += sound[i] * sound[i];
    const auto gain = static_cast<float>(LOUDNESS / std::sqrt(energy / static_cast<double>(count)));
    for (float& sample : sound) sample *= gain;
}

/// Lowers the gain smoothly around each peak above `HIGHEST_PEAK`. Being made ahead of time, it can begin before the
/// peak: the gain goes down over about `TAMING_ATTACK_SECONDS` and back over `TAMING_RELEASE_SECONDS`.
void tamePeaks(Signal& sound) {
    const double release = std::exp(-1 / (TAMING_RELEASE_SECONDS * SAMPLE_RATE));
    const double attack = std::exp(-1 / (TAMING_ATTACK_SECONDS * SAMPLE_RATE));
    std::vector<double> gain(sound.size());
    double held = 1;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double needed = std::abs(sound[i]) > HIGHEST_PEAK ? HIGHEST_PEAK / std::abs(sound[i]) : 1;
        held = std::min(needed, 1 - (1 - held) * release);
        gain[i] = held;
    }
    held = 1;
    for (std::size_t i = sound.size(); i-- > 0;) {
        held = std::min(gain[i], 1 - (1 - held) * attack);
        sound[i] = static_cast<float>(sound[i] * held);
    }
}

/// Takes the last third smoothly down, and adds a rest in which the encoder's ringing can die.
void fadeOut(Signal& sound) {
    const std::size_t count = sound.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        const double left = static_cast<double>(i) / static_cast<double>(count);
        sound[sound.size() - 1 - i] *= static_cast<float>(left * left * (3 - 2 * left));
    }
    sound.resize(sound.size() + samplesIn(SILENT_SECONDS));
}

}  // namespace

Signal pluck(const Note& note) {
    Signal sound = radiate(bridgeForce(note));
    setLoudness(sound);
    tamePeaks(sound);
    fadeOut(sound);
    return sound;
}

}  // namespace tw::tools
