/*
 * Checks when a MixerSpeaker opens and closes the sound device, what plays on it and when a sound
 * is said to have ended. A new sound waits until startWaiting is called, which stands for the
 * moment after the picture is shown. Time passes through the host's clock, so the waits are exact
 * and take no real time. Whether the device is open is asked of SDL_mixer itself.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

#include "demo/Tones.h"
#include "hosts/desktop/MixerSpeaker.h"
#include "runtime/sound/OggLength.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

// The size of a tone of one second, decoded to one channel of 16-bit samples.
constexpr std::size_t TONE_BYTES = MixerSpeaker::SAMPLE_RATE * sizeof(std::int16_t);

class Mixer : public ProgramTest {
protected:
    // Set before a speaker opens the device, and with a priority that beats the environment.
    static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    static void TearDownTestSuite() { SDL_Quit(); }

    // Its end must not be announced, even when it is stopped, so the callback fails the test.
    Playback endless(const Bytes& ogg) {
        return {"tone", ogg, Playback::ENDLESS, [] { ADD_FAILURE(); }};
    }

    /// A second long.
    Playback once(const Bytes& ogg) {
        return {"tone", ogg, 0, [this] { ++ended; }};
    }

    // SDL_mixer answers with how often the device has been opened, which is 0 when it is closed.
    static bool isOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

    MixerSpeaker speaker;
    Bytes low = demo::tone(200);
    int ended = 0;
};

TEST_F(Mixer, DecodesOnlyAfterThePictureAndPlaysAKnownSoundAtOnce) {
    const auto first = speaker.play(endless(low));
    // Stopped while it still waits, so startWaiting starts the first sound alone.
    speaker.stop(speaker.play(endless(low)));
    EXPECT_FALSE(isOpen());
    speaker.startWaiting();
    EXPECT_EQ(Mix_Playing(-1), 1);

    // The tone has been decoded by now, so these sound without another startWaiting. With the
    // first they make 100, far more than the 8 channels SDL_mixer starts with.
    for (int i = 0; i < 99; ++i) speaker.play(endless(low));
    EXPECT_EQ(Mix_Playing(-1), 100);
    speaker.stop(first);
    speaker.announceEnds();
    EXPECT_EQ(Mix_Playing(-1), 99);
}

TEST_F(Mixer, RestsWhileMutedAndWhatPlaysMeanwhileEndsWhenItWouldHave) {
    EXPECT_FALSE(isOpen()) << "nothing has sounded yet";
    speaker.startWaiting();
    EXPECT_FALSE(isOpen());

    speaker.play(once(low));
    speaker.startWaiting();
    ASSERT_TRUE(isOpen());
    // Only this clock moves, and what the device does meanwhile is not announced.
    host.advanceTime(400);
    speaker.setVolume(0);
    EXPECT_TRUE(isOpen()) << "closing waits for the mixer's thread, so the mute is shown first";
    speaker.startWaiting();
    EXPECT_FALSE(isOpen()) << "muted halfway";
    // Begins 400 ms after the first sound, so the ends are due at 1000 and 1400 ms. The steps
    // below stop one millisecond short of each.
    speaker.play(once(low));
    speaker.startWaiting();
    EXPECT_FALSE(isOpen()) << "a sound while muted";
    host.advanceTime(599);
    EXPECT_EQ(ended, 0);
    host.advanceTime(1);
    EXPECT_EQ(ended, 1) << "the first, after its second";
    host.advanceTime(399);
    EXPECT_EQ(ended, 1);
    host.advanceTime(1);
    EXPECT_EQ(ended, 2);

    speaker.setVolume(1);
    speaker.play(once(low));
    speaker.startWaiting();
    EXPECT_TRUE(isOpen()) << "the next sound is heard";
}

TEST_F(Mixer, ClosesOnceNothingHasSoundedForFiveSecondsAndOpensForTheNextSound) {
    const auto first = speaker.play(endless(low));
    speaker.startWaiting();
    host.advanceTime(MixerSpeaker::QUIET_MILLISECONDS);
    EXPECT_TRUE(isOpen()) << "while it sounds";
    // The quiet time counts from here and not from the start of the sound, which has already
    // lasted as long.
    speaker.stop(first);
    host.advanceTime(MixerSpeaker::QUIET_MILLISECONDS - 1);
    EXPECT_TRUE(isOpen());
    host.advanceTime(1);
    EXPECT_FALSE(isOpen());

    speaker.play(endless(low));
    EXPECT_FALSE(isOpen()) << "not before the picture";
    speaker.startWaiting();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Mixer, LeavesNothingBehindThatCallsOnItOnceItHasGone) {
    // Leaves two things pending when the speaker goes: the closing of the quiet device, and the
    // end of a sound that plays silently.
    auto gone = std::make_unique<MixerSpeaker>();
    const auto sounded = gone->play(endless(low));
    gone->startWaiting();
    gone->stop(sounded);
    ASSERT_TRUE(isOpen()) << "waiting to close";
    gone->setVolume(0);
    gone->play(once(low));
    gone = nullptr;

    host.advanceTime(MixerSpeaker::QUIET_MILLISECONDS);
    EXPECT_EQ(ended, 0) << "what played silently ended with its speaker";
}

TEST_F(Mixer, KeepsTheSoundsPlayedLastWithinItsBound) {
    const Bytes middle = demo::tone(300);
    const Bytes high = demo::tone(400);
    speaker.play(endless(demo::tone(500)));
    speaker.startWaiting();  // the mixer's format, to which sounds are decoded, is known only while its device is open
    DecodedSounds sounds(2 * TONE_BYTES);
    const auto first = sounds.get(low);
    const auto stillPlaying = sounds.get(middle);
    // Asking again makes the low tone the more recent one, so the high tone, for which there is no
    // room, pushes out the middle one.
    EXPECT_EQ(sounds.get(low), first);
    EXPECT_NE(sounds.get(high), nullptr);

    EXPECT_EQ(sounds.find(middle), nullptr);
    EXPECT_EQ(sounds.find(low), first);
    // The pointer held here keeps the samples alive after the store has dropped them. Asking again
    // finds that same chunk, so a sound that still plays is not held twice.
    EXPECT_EQ(stillPlaying->alen, TONE_BYTES);
    EXPECT_EQ(sounds.get(middle), stillPlaying);
    EXPECT_EQ(oggLength(middle.view()), 1000);
}

}  // namespace
}  // namespace tw
