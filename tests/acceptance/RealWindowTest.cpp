/*
 * Runs the built program on a virtual desktop and checks its picture, its sound and its files from
 * outside. Each click goes to the window and to the twin, and awaitSamePicture() then holds the
 * test until both agree, so the next step can rely on the twin's layout. Sound is judged from the
 * desktop's recording, in which moments are counted in seconds from its start. That is why the
 * tests note a moment first and listen from there.
 */
#include <algorithm>
#include <csignal>

#include "EditionTest.h"
#include "listening/Spectrum.h"
#include "realwindow/Patience.h"
#include "realwindow/VirtualDesktop.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"

namespace tw::app {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

/// Uses the shipped program in a real window, and a twin off screen in step with it. The twin tells where things are
/// and what they say; after each step the window must come to show the twin's very picture.
class InARealWindow : public EditionTest, public testing::WithParamInterface<EditionId> {
protected:
    void startBoth() {
        const std::string id(nameOf(GetParam()));
        program = desktop.launch({PROGRAM_FOLDER "/" + id, "--window", "1280x720"});
        desktop.focusWindow(GetParam() == EditionId::Varolin ? "Varolin" : "quintabel");
        start(GetParam());
        // The pointer starts in the far corner, so that the window's first picture does not depend
        // on where the desktop had left it.
        desktop.movePointer(WIDTH - 1, HEIGHT - 1);
        awaitSamePicture();
    }

    void click(Point place) {
        desktop.click(toInt32(place.x), toInt32(place.y));
        // The window is clicked on whole pixels, so the twin gets the same place without its
        // fraction. Otherwise the two could hit different objects at an edge.
        host.mouse().tap({std::floor(place.x), std::floor(place.y)});
        awaitSamePicture();
    }

    void click(const DisplayObject& object) { click(object.globalBounds().center()); }

    void clickKey(const std::string& role, std::string_view label) {
        click(button(role));
        for (const auto& key : keys()) {
            // The loop is left right after the click, which may take the keys away. If no key has
            // the label, nothing more is clicked and the test's next check has to notice.
            if (key->label() == label) return click(*key);
        }
    }

    void retypeName(const std::string& name) {
        click(*screen().controls()->chordNameInput());
        // Selecting everything first makes the typed name replace the old one. Nothing waits for
        // the picture here; the next click does.
        desktop.pressKeys("ctrl+a");
        desktop.type(name);
        typeName(name);
    }

    void awaitSamePicture() {
        const auto expected = host.screen().pixels();
        const auto matches = [&] {
            const auto shown = desktop.screenshot();
            for (int y = 0; y < HEIGHT; ++y) {
                // A debug build has its performance overlay in the top left corner.
                for (int x = y < 140 ? 220 : 0; x < WIDTH; ++x) {
                    // The mask removes the twin's top byte and leaves the 24 bits of colour that
                    // the screenshot is compared by.
                    if (shown.pixel(x, y) != (expected[y * WIDTH + x] & 0xFFFFFF)) return false;
                }
            }
            return true;
        };
        if (realwindow::eventually(matches)) return;
        const auto picture = testing::TempDir() + "real-window.png";
        desktop.screenshot().savePng(picture);
        throw Error("The window does not show " + chordName() + " " + shape() + " but " + picture + ". " +
                    program->errors());
    }

    /// Whether these keys have sounded together since a moment of the recording, with the first as the lowest.
    bool heardSince(double moment, const std::vector<int>& keys) {
        const auto heard = desktop.heard();
        // Listens through windows of 0.7 seconds, each 0.2 later than the last, so one of them can
        // fall where the whole chord rings. Too short a recording gives false, and the caller
        // tries again.
        for (; moment + 0.7 < heard.duration(); moment += 0.2) {
            const listening::Spectrum spectrum(heard.between(moment, moment + 0.7));
            const auto sounds = [&](int key) {
                return spectrum.partialNear(listening::keyFrequency(key), 5).has_value();
            };
            const auto bass = spectrum.pitch();
            if (bass && std::abs(listening::cents(*bass, listening::keyFrequency(keys.front()))) < 5 &&
                std::all_of(keys.begin(), keys.end(), sounds)) {
                return true;
            }
        }
        return false;
    }

    /// Waits for a sound to begin after a moment of the recording and go on for so long, and gives the moment at which
    /// it first reaches a tenth of its peak.
    double awaitSound(double moment, double length) {
        double onset = 0;
        realwindow::waitFor("a sound", [&] {
            const auto heard = desktop.heard().between(moment, 1e9);
            // The onset is counted from the start of the cut piece, so the moment is added to get
            // back to the recording's own time.
            onset = moment + heard.onset();
            return heard.peak() > 0 && heard.duration() >= heard.onset() + length;
        });
        return onset;
    }

    listening::Recording heardFrom(double moment, double length) {
        return desktop.heard().between(moment, moment + length);
    }

    // Declared before the program, so that it is destroyed after it and the desktop outlasts what
    // runs on it.
    realwindow::VirtualDesktop desktop{WIDTH, HEIGHT};
    std::unique_ptr<ChildProcess> program;
};

TEST_P(InARealWindow, AChordIsHeardAndASavedFingeringOutlivesAKill) {
    startBoth();
    clickKey("tone", "A");
    clickKey("type", "m7");
    ASSERT_EQ(shape(), "x 0 2 0 1 0");
    EXPECT_EQ(desktop.heard().peak(), 0) << "it starts muted";

    // The recording's present length marks now, so that nothing heard earlier can count for the
    // chord.
    const double unmuted = desktop.heard().duration();
    click(button("sound"));
    click(button("play"));
    // The keys follow from the shape x 0 2 0 1 0 on strings tuned to 45, 50, 55, 59 and 64: 45 +
    // 0, 50 + 2, 55 + 0, 59 + 1 and 64 + 0.
    EXPECT_TRUE(realwindow::eventually([&] { return heardSince(unmuted, {45, 52, 55, 60, 64}); }));

    click(button("add"));
    // Row 1 on string 2 is its second fret, and the marker of string 0 makes that string sound
    // open, which gives 0 x 2 x x x.
    click(part("fingers12"));
    click(part("uses0"));
    retypeName("My drone");
    click(button("save"));
    // This signal can't be caught, so the program has no chance to write at its end and the file
    // must already be complete.
    program->sendSignal(SIGKILL);
    EXPECT_EQ(realwindow::awaitExit(*program), 128 + SIGKILL);
    EXPECT_EQ(desktop.home().read(".local/share/" + std::string(nameOf(GetParam())) + "/" + SHARP_FILE),
              file(SHARP_FILE));

    startBoth();
    clickKey("tone", "YOUR");
    EXPECT_EQ(chordName() + " " + shape(), "My drone 0 x 2 x x x");
    // Only the window is clicked. The twin has to stay, and there will be no picture left to
    // compare.
    desktop.click(toInt32(button("exit").globalBounds().center().x), toInt32(button("exit").globalBounds().center().y));
    EXPECT_EQ(realwindow::awaitExit(*program), 0) << program->errors();
}

double decibels(double level) {
    // Full scale is 0 and half of it about -6, so the -3 to -0.5 asked of a strum is a peak of
    // about 0.71 to 0.94.
    return 20 * std::log10(level);
}

TEST_P(InARealWindow, AStrumIsAsLoudAsARecordingAndChordsRingingTogetherDoNotClip) {
    startBoth();
    ASSERT_EQ(shape(), "x 3 2 0 1 0");
    click(button("sound"));

    click(button("play"));
    double onset = awaitSound(0, 1);
    const auto strum = heardFrom(onset, 1);
    EXPECT_THAT(decibels(strum.peak()), testing::AllOf(testing::Ge(-3), testing::Le(-0.5)));
    EXPECT_GE(strum.level(), -20);

    for (const int string : {4, 2, 0}) {
        // Until the last sound has died away.
        const double quiet = awaitSound(onset, 4.5) + 4.5;
        click(part("string" + std::to_string(string)));
        onset = awaitSound(quiet, 0.5);
        EXPECT_THAT(decibels(heardFrom(onset, 0.5).peak()), testing::AllOf(testing::Ge(-9), testing::Le(-3))) << string;
    }

    // Waits until the last string has had its 4.5 seconds, so that only the three strums add up in
    // the next measurement.
    const double quiet = awaitSound(onset, 4.5) + 4.5;
    const Point play = button("play").globalBounds().center();
    // The three clicks go out in one call, without a picture to wait for in between, so that the
    // chords overlap. The highest 16-bit sample is 32767, and a peak that stays below it has not
    // reached the limit.
    desktop.click(std::vector(3, std::pair{toInt32(play.x), toInt32(play.y)}));
    EXPECT_LT(heardFrom(awaitSound(quiet, 1.5), 1.5).peak(), 32767.0 / 32768);
}

INSTANTIATE_TEST_SUITE_P(Editions, InARealWindow, testing::Values(EditionId::Varolin, EditionId::Quintabel),
                         [](const auto& test) { return std::string(nameOf(test.param)); });

}  // namespace
}  // namespace tw::app
