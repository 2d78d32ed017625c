/*
 * Plays sounds on a recording speaker with a simulated clock and checks their lengths, their end
 * signals and the global volume. The audio is faked: helper functions assemble just enough of an
 * Ogg stream for its length to be computed, so end times follow from a sample count and a rate.
 * Time passes only when a test advances the host.
 */
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Numbers.h"
#include "runtime/sound/OggLength.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using State = RecordingSpeaker::State;
using testing::ElementsAre;
using testing::FieldsAre;

// The lowest byte comes first: 8000 is 0x1F40 and gives 40 1F 00 00 for a size of 4.
std::string littleEndian(std::uint64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The header takes 28 bytes here, the last of which is the body's length as a single segment, so a
// body must stay below 255 bytes.
std::string page(std::int64_t position, const std::string& body) {
    return "OggS" + std::string(2, '\0') + littleEndian(position, 8) + std::string(12, '\0') + '\1' +
           static_cast<char>(body.size()) + body;
}

/// The pages of a stream, without any audio in them.
std::string oggOf(std::int64_t samples, int sampleRate = 8000) {
    const auto identification = "\1vorbis" + std::string(5, '\0') + littleEndian(sampleRate, 4) + std::string(14, '\0');
    // The middle page has position -1, meaning that no packet ends on it, and a body that starts
    // like a page. Neither may confuse the search for the last position, which holds the sample
    // count.
    return page(0, identification) + page(-1, "OggS, by chance") + page(samples, "audio");
}

class Sounds : public ProgramTest {
protected:
    Ref<SoundChannel> playHalfASecond(int loops = 0) {
        // 4000 samples at 8000 per second last 500 ms. Loops are repeats after the first pass.
        const auto channel = _pluck->create().as<Sound>()->play(loops);
        channel->addEventListener(SoundChannel::SOUND_COMPLETE,
                                  Listener([this](Event&) { endTimes.push_back(host.runTime()); }));
        return channel;
    }

    std::vector<double> endTimes;

private:
    ClassRef _pluck = Class::define("Pluck", classFor<Sound>(),
                                    [ogg = Bytes(oggOf(4000))](const Values&) { return make<Sound>(ogg); });
};

TEST(OggLength, IsKnownOnlyForAWholeStream) {
    const std::string ogg = oggOf(12000);
    EXPECT_EQ(oggLength(ogg), 1500);
    EXPECT_EQ(oggLength(ogg.substr(0, ogg.size() - 1)), std::nullopt);
    // 27 bytes end just before the length byte of the first header. The next case has a rate of
    // zero, which can not be divided by.
    EXPECT_EQ(oggLength(ogg.substr(0, 27)), std::nullopt);
    EXPECT_EQ(oggLength(oggOf(12000, 0)), std::nullopt);
    EXPECT_EQ(oggLength(page(0, std::string(40, 'x'))), std::nullopt);
}

TEST_F(Sounds, OverlapAndEachSignalsItsEndThoughNobodyKeepsItsChannel) {
    // Only a weak reference is kept, so the playing sound itself must keep the channel alive until
    // it has signalled.
    const Weak<SoundChannel> first = playHalfASecond();
    host.advanceFrames(6);
    playHalfASecond(2);
    host.advanceTime(5000);

    // The second sound starts after six frames, at 100 ms, and plays three times: 100 + 3 * 500 =
    // 1600. Adding up frame times is inexact, hence the tolerance.
    EXPECT_THAT(endTimes, ElementsAre(500, testing::DoubleNear(1600, 0.01)));
    EXPECT_THAT(host.speaker().played(),
                ElementsAre(FieldsAre("Pluck", 0, 1, 0, State::Ended), FieldsAre("Pluck", 6, 1, 2, State::Ended)));
    EXPECT_TRUE(first.expired());
}

TEST_F(Sounds, ThatAreStoppedOrEndlessNeverSignal) {
    const auto stopped = playHalfASecond();
    const auto endless = playHalfASecond(Playback::ENDLESS);
    stopped->stop();
    // A second stop has to be harmless and must not signal either.
    stopped->stop();
    host.advanceTime(1e13);

    EXPECT_THAT(endTimes, testing::IsEmpty());
    EXPECT_FALSE(stopped->playing());
    EXPECT_TRUE(endless->playing());
    EXPECT_EQ(host.speaker().played().front().state, State::Stopped);
}

TEST_F(Sounds, HaveAGlobalVolumeFromZeroToOneThatEndsWithTheProgram) {
    for (const auto& [asked, given] : {std::pair{0.5, 0.5}, {-1, 0}, {7, 1}, {NOT_A_NUMBER, 0}}) {
        SoundMixer::setVolume(asked);
        EXPECT_EQ(host.speaker().volume(), given) << asked;
    }
    // The volume is global state, so a restart must put both the mixer and the speaker back to 1.
    restart();
    EXPECT_EQ(SoundMixer::volume(), 1);
    EXPECT_EQ(host.speaker().volume(), 1);
}

}  // namespace
}  // namespace tw
