#pragma once

namespace tw {

/// The volume of all the program's sound.
class SoundMixer {
public:
    /// 1 at first.
    [[nodiscard]] static double volume();
    /// Acts at once, also on what plays already. The value is brought into 0 to 1; not-a-number is silence.
    static void setVolume(double volume);
};

}  // namespace tw
