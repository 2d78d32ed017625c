#include <SDL.h>
#include <SDL_mixer.h>

#include "demo/Tones.h"
#include "hosts/desktop/MixerSpeaker.h"
#include "runtime/sound/OggLength.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

constexpr std::size_t TONE_BYTES = MixerSpeaker::SAMPLE_RATE * sizeof(std::int16_t);

class Mixer : public ProgramTest {
protected:
    static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    static void TearDownTestSuite() { SDL_Quit(); }

    Playback endless(const Bytes& ogg) {
        return {"tone", ogg, Playback::ENDLESS, [] { ADD_FAILURE(); }};
    }

    MixerSpeaker speaker;
    Bytes low = demo::tone(200);
};

TEST_F(Mixer, DecodesOnlyAfterThePictureAndPlaysAKnownSoundAtOnce) {
    const auto first = speaker.play(endless(low));
    speaker.stop(speaker.play(endless(low)));
    EXPECT_EQ(Mix_Playing(-1), 0);
    speaker.startWaiting();
    EXPECT_EQ(Mix_Playing(-1), 1);

    for (int i = 0; i < 99; ++i) speaker.play(endless(low));
    EXPECT_EQ(Mix_Playing(-1), 100);
    speaker.stop(first);
    speaker.announceEnds();
    EXPECT_EQ(Mix_Playing(-1), 99);
}

TEST_F(Mixer, KeepsTheSoundsPlayedLastWithinItsBound) {
    const Bytes middle = demo::tone(300);
    const Bytes high = demo::tone(400);
    DecodedSounds sounds(2 * TONE_BYTES);
    const auto first = sounds.get(low);
    const auto stillPlaying = sounds.get(middle);
    EXPECT_EQ(sounds.get(low), first);
    EXPECT_NE(sounds.get(high), nullptr);

    EXPECT_EQ(sounds.find(middle), nullptr);
    EXPECT_EQ(sounds.find(low), first);
    EXPECT_EQ(stillPlaying->alen, TONE_BYTES);
    EXPECT_EQ(sounds.get(middle), stillPlaying);
    EXPECT_EQ(oggLength(middle.view()), 1000);
}

}  // namespace
}  // namespace tw
