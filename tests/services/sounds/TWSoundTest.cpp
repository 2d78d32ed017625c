/*
 * Starts sounds by name through static calls and reads from the host's speaker what was played and
 * how loud. One name is found in the class registry and the other in the installed library.
 * Playback moves on when a test advances the host's clock, and a shared counter records the end
 * callbacks.
 */
#include "fixtures/TestLibrary.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/sound/Sound.h"
#include "services/sounds/TWSound.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

class NamedSounds : public ProgramTest {
protected:
    NamedSounds() {
        classRegistry().add(soundClass("a"));
        installLibrary({{"b", soundClass("b")}});
    }

    static ClassRef soundClass(const std::string& name) {
        return Class::define(name, nullptr, [](const Values&) { return Value(make<Sound>(Bytes())); });
    }

    int calls = 0;
    CallbackManager count{[this] { ++calls; }};
};

TEST_F(NamedSounds, PlayOnlyWhenFoundAndAllowedAndStopByTheirLatest) {
    EXPECT_FALSE(TWSound::play("x"));
    // Finding a class isn't enough: one that makes no sound is treated like an unknown name.
    EXPECT_FALSE(TWSound::play("Array"));
    const auto first = TWSound::play("b");
    const auto second = TWSound::play("b", -1);
    // Only the latest playback of the name ends, and the earlier one goes on.
    TWSound::stop("b");
    EXPECT_TRUE(first->playing());
    EXPECT_FALSE(second->playing());
    EXPECT_EQ(host.speaker().played().back().loops, Playback::ENDLESS);
    TWSound::setEnableSounds(TWSound::Names{"a"});
    EXPECT_TRUE(TWSound::play("a"));
    EXPECT_FALSE(TWSound::play("b"));
}

TEST_F(NamedSounds, AreSilencedButNotStoppedByTheSwitch) {
    TWSound::setEnabled(false);
    // A volume set while sounds are off is remembered and takes effect when they are switched on.
    TWSound::setVolume(0.5);
    EXPECT_TRUE(TWSound::play("a"));
    EXPECT_EQ(host.speaker().volume(), 0);
    TWSound::setEnabled(true);
    EXPECT_EQ(host.speaker().volume(), 0.5);
}

TEST_F(NamedSounds, FollowEachOtherPastAMissingOneButNotPastAReplacedOne) {
    const auto names = std::make_shared<TWSound::Names>(TWSound::Names{"a", "x", "b"});
    TWSound::playSequenceAndReturn(names, count);
    host.advanceTime(900);
    EXPECT_THAT(host.speaker().playedNames(), ElementsAre("a"));
    // The sequence shortens the caller's own list as it goes. The missing x is dropped without
    // ending it, and the last name stays in the list.
    EXPECT_THAT(*names, ElementsAre("x", "b"));
    host.advanceTime(2000);
    EXPECT_THAT(host.speaker().playedNames(), ElementsAre("a", "b"));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(*names, ElementsAre("b"));

    TWSound::playAndReturn("a", count);
    // Playing the same name again discards the first playback's callback, so the counter stays at
    // 1.
    TWSound::play("a");
    host.advanceTime(2000);
    EXPECT_EQ(calls, 1);
}

TEST_F(NamedSounds, KeepTheirLastChannelButNotItsCallbackWhenAnotherPlaybackIsRefused) {
    const auto channel = TWSound::playAndReturn("a", count);
    TWSound::setEnableSounds(TWSound::Names{});
    // The refused call returns nothing and leaves the old channel in place, yet the old callback
    // is gone.
    EXPECT_FALSE(TWSound::playAndReturn("a", {}));
    host.advanceTime(2000);
    EXPECT_EQ(TWSound::getChannel("a"), channel);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tw
