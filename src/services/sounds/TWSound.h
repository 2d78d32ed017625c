#pragma once

#include <optional>
#include <vector>

#include "runtime/object/Object.h"
#include "services/delay/CallbackManager.h"

namespace tw {

class Sound;
class SoundChannel;

/// Plays sounds by the names of their classes, and holds the switch for all the program's sound. A name that is no
/// sound plays nothing and is no error.
class TWSound {
public:
    using Names = std::vector<std::string>;

    static constexpr std::string_view BUTTON = "ButtonSound";
    static constexpr std::string_view TABLE_CARD = "CardSound";
    static constexpr std::string_view TABLE_CHIP = "ChipSound";
    static constexpr std::string_view TABLE_CHIP_MASS = "ChipsMassSound";

    /// A new sound each time; null when there is none.
    [[nodiscard]] static Ref<Sound> getSoundByName(std::string_view name);
    [[nodiscard]] static Ref<Sound> getSound(std::string_view name) { return getSoundByName(name); }
    [[nodiscard]] static bool isSoundExists(std::string_view name) { return getSound(name) != nullptr; }
    /// The channel of the name's latest playback; null when there is none.
    [[nodiscard]] static Ref<SoundChannel> getChannel(std::string_view name);

    /// Plays on top of what plays already; endlessly for a negative count. Null when the name cannot play.
    static Ref<SoundChannel> play(std::string_view name, int loops = 0);
    /// Stops the name's latest playback, whose callback then never runs.
    static void stop(std::string_view name);
    /// Calls back one frame after the sound has ended or failed to start, unless the name is played again before then.
    static Ref<SoundChannel> playAndReturn(std::string_view name, CallbackManager callback, int loops = 0);
    /// Plays the names one after another, a frame apart, then calls back. Throws for an empty list.
    ///
    /// The list is the caller's own and is worked off as the sequence goes: each name but the last leaves its front
    /// as it starts, so that at the end it holds the last name alone.
    static void playSequenceAndReturn(const Ref<Names>& names, CallbackManager callback = {}, int loops = 0);

    /// The only names that may play; none, as at first, lets all.
    static void setEnableSounds(std::optional<Names> names);
    /// While off, sounds start and end as usual, but in silence.
    [[nodiscard]] static bool enabled();
    static void setEnabled(bool enabled);
    /// The volume while the switch is on.
    [[nodiscard]] static double volume();
    static void setVolume(double volume);
};

}  // namespace tw
