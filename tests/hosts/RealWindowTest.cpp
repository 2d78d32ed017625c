/*
 * Starts the demo program as a process of its own on a virtual desktop and works it with clicks
 * and keys. What it does is judged from outside: by pixels of the screen, lines of its output,
 * files in its home and the sound it played. The program runs at its own pace, so the helpers
 * repeat a check until it holds or patience runs out. A test calls start first, and stop also
 * checks that the program ended well.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include "demo/Tones.h"
#include "hosts/desktop/Overlay.h"
#include "listening/Spectrum.h"
#include "realwindow/Patience.h"
#include "realwindow/VirtualDesktop.h"
#include "runtime/object/Texts.h"
#include "runtime/storage/FileSystem.h"

namespace tw::realwindow {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Button = VirtualDesktop::Button;
using Words = std::vector<std::string>;

// The pad is red at first and green after a click.
constexpr std::uint32_t RED = 0xCC0000;
constexpr std::uint32_t GREEN = 0x00CC00;

class RealWindow : public testing::Test {
protected:
    void start(Words arguments = {}, const Words& settings = {}) {
        arguments.insert(arguments.begin(), DEMO_PROGRAM);
        demo = desktop.launch(arguments, settings);
        // An early exit ends the wait too, so a program that fails to start is reported with its
        // errors at once.
        waitFor("the first activation", [&] { return demo->exitCode() || contains(demo->output(), "active"); });
        ASSERT_EQ(demo->exitCode(), std::nullopt) << demo->errors();
        desktop.focusWindow("Demo");
    }

    /// A clean end is also where the sanitizers have their say.
    void stop(int signal = SIGTERM) {
        // The exit code must be 0, so the program has to handle the signal: one killed by it would
        // not end with a code of its own.
        demo->sendSignal(signal);
        EXPECT_EQ(awaitExit(*demo), 0) << demo->errors();
    }

    bool says(const std::string& line) {
        // The line break keeps "silence 1" from matching a longer number, or a line that is still
        // being written.
        return eventually([&] { return contains(demo->output(), line + "\n"); });
    }

    bool complains(const std::string& words) {
        return eventually([&] { return contains(demo->errors(), words); });
    }

    bool shows(int x, int y, std::uint32_t color) {
        return eventually([&] { return desktop.screenshot().pixel(x, y) == color; });
    }

    /// Its lower padding lies here.
    bool showsNotice() { return shows(60, 335, overlay::PANEL_COLOR); }

    bool holds(const std::string& file, const std::string& bytes) {
        // Compares the whole content, so a file that is still half written is simply read again.
        return eventually([&] { return desktop.home().read(file) == bytes; });
    }

    void clickPad() { desktop.click(100, 100); }

    void typeNote(const std::string& text) {
        // The click gives the note field the keys.
        desktop.click(600, 8);
        desktop.type(text);
    }

    // Declared before the program, so that it is destroyed after it and the program does not lose
    // its screen first.
    VirtualDesktop desktop{640, 360};
    std::unique_ptr<ChildProcess> demo;
};

TEST_F(RealWindow, AClickChangesThePictureAndEverySoundOfItIsHeardUntilMuted) {
    start();
    ASSERT_TRUE(shows(100, 100, RED));
    clickPad();
    EXPECT_TRUE(shows(100, 100, GREEN));
    // Waiting for the first round to end puts the mute after its last tone.
    ASSERT_TRUE(says("silence 1"));
    desktop.pressKeys("alt+m");
    // The length of the recording so far marks the moment of the mute.
    const double muted = desktop.heard().duration();
    clickPad();
    ASSERT_TRUE(says("silence 2"));
    stop();

    const auto heard = desktop.heard();
    // On a slow machine the tones start far apart, so each is looked for wherever it may be.
    std::vector<listening::Spectrum> moments;
    // Windows of half a second start every quarter second, so they overlap and a tone cut by the
    // edge of one lies further inside the next.
    for (double t = heard.onset(); t < muted; t += 0.25) moments.emplace_back(heard.between(t, t + 0.5), 12);
    for (const double hertz : demo::PITCHES) {
        const auto hasTone = [&](const auto& moment) { return moment.partialNear(hertz, 5).has_value(); };
        EXPECT_TRUE(std::any_of(moments.begin(), moments.end(), hasTone)) << hertz;
    }
    // Half a second is allowed for the mute to take effect, and after it not one sample may sound.
    EXPECT_EQ(heard.between(muted + 0.5, heard.duration()).peak(), 0);
    EXPECT_LT(heard.duration(), muted + 0.8) << "the speaker rests while muted, though what it plays still ends";
    EXPECT_THAT(demo->errors(), testing::Not(HasSubstr("Demo:")));
}

TEST_F(RealWindow, WhatIsTypedAndPastedIsThereAfterARestart) {
    start();
    typeNote("Am7/Gx");
    // BackSpace removes the "x". The rest is then selected, copied and pasted behind a space,
    // which gives "Am7/G Am7/G".
    for (const char* keys : {"BackSpace", "shift+Home", "ctrl+c", "End", "space", "ctrl+v", "Return"}) {
        desktop.pressKeys(keys);
    }
    ASSERT_TRUE(says("stored Am7/G Am7/G")) << demo->output();
    EXPECT_EQ(desktop.home().read(".local/share/demo/note.txt"), "Am7/G Am7/G");
    stop(SIGINT);
    EXPECT_THAT(demo->output(), testing::EndsWith("inactive\n"));

    start();
    // Added behind what the field already holds, so the stored line proves that the note was
    // loaded.
    typeNote("!");
    desktop.pressKeys("Return");
    EXPECT_TRUE(says("stored Am7/G Am7/G!")) << demo->output();
    desktop.pressKeys("alt+q");
    // Quitting by the key ends with a code of its own, so stop, which expects 0, does not fit
    // here.
    EXPECT_EQ(awaitExit(*demo), 7) << demo->errors();
}

TEST_F(RealWindow, FillsTheScreenUnlessGivenASizeAndSpeaksTheUsersLanguage) {
    // LANGUAGE is emptied, so that a value from the machine that runs the tests does not decide
    // the language.
    start({}, {"LANG=C.UTF-8", "LANGUAGE="});
    EXPECT_THAT(demo->output(), StartsWith("active 640x360 en\n"));
    stop();
    start({"--window", "400x200"}, {"LANG=pt_BR.UTF-8", "LANGUAGE="});
    EXPECT_THAT(demo->output(), StartsWith("active 400x200 pt-BR\n"));
    stop();
}

TEST_F(RealWindow, RefusesToStartWithAReason) {
    start();
    // With a storage directory of its own the second case gets past the check for another copy,
    // and so reaches the missing display.
    const std::string elsewhere = "XDG_DATA_HOME=" + desktop.home().path() + "/elsewhere";
    const struct {
        Words command;
        Words settings;
        int code;
        const char* reason;
    } cases[] = {
        {{DEMO_PROGRAM}, {}, 1, "Another copy is running"},
        {{DEMO_PROGRAM}, {elsewhere, "DISPLAY="}, 1, "no display"},
        {{DEMO_PROGRAM}, {"XDG_DATA_HOME=/dev/null"}, 1, "Can not use the storage directory /dev/null/demo"},
        {{DEMO_PROGRAM, "--window", "big"}, {}, 2, "Usage:"},
        {{DEMO_PROGRAM, "--help"}, {"DISPLAY="}, 0, "--window WxH"},
    };
    for (const auto& c : cases) {
        const auto refused = desktop.launch(c.command, c.settings);
        EXPECT_EQ(awaitExit(*refused), c.code) << c.reason;
        // Help that was asked for goes to the output, and a refusal to the errors.
        EXPECT_THAT(c.code == 0 ? refused->output() : refused->errors(), HasSubstr(c.reason));
    }
    stop();
}

TEST_F(RealWindow, WithoutASoundDeviceSaysSoOnceAndSoundsStillEnd) {
    start({}, {"SDL_AUDIODRIVER=absent"});
    clickPad();
    EXPECT_TRUE(says("silence 1"));
    stop();
    // Splitting gives one piece more than there are matches, so 2 pieces mean that the message
    // came once.
    EXPECT_EQ(split(demo->errors(), "no sound device").size(), 2) << demo->errors();
}

TEST_F(RealWindow, AnErrorShowsAsANoticeThatClicksPassThrough) {
    start();
    desktop.pressKeys("alt+b");
    EXPECT_TRUE(showsNotice());
    EXPECT_TRUE(complains("Can not play the sound"));
    EXPECT_TRUE(says("silence 1"));
    // This point lies on the notice, so the pad turns green only if the click passes through.
    desktop.click(60, 335);
    EXPECT_TRUE(shows(100, 100, GREEN));
    stop();
}

TEST_F(RealWindow, TheContextMenuTakesPointerAndKeysAndALinkReachesTheBrowserUntouched) {
    // Takes the place of the browser's opener and stores the first argument it gets, byte for
    // byte.
    desktop.home().install("xdg-open", R"(printf %s "$1" > "$HOME/opened")");
    start();
    desktop.click(20, 20, Button::Secondary);
    ASSERT_TRUE(shows(25, 35, overlay::PANEL_COLOR));
    // A click outside the menu closes it. The pad staying red shows that the click went no
    // further.
    desktop.click(200, 300);
    ASSERT_TRUE(shows(25, 35, RED)) << "dismissed, and the pad beneath was not clicked";

    desktop.click(20, 20, Button::Secondary);
    desktop.pressKeys("Up");
    desktop.pressKeys("Return");
    // A shell would have run "$(b)" and cut the address at "&", so the intact text shows that none
    // came between.
    EXPECT_TRUE(holds("opened", "https://example.org/?a=$(b)&c"));

    typeNote("E9");
    desktop.click(20, 20, Button::Secondary);
    desktop.click(40, 35);
    EXPECT_TRUE(holds("$(note).txt", "E9"));
    // Typed without another click into the field, so the keys must have come back when the menu
    // closed.
    desktop.type("sus");
    desktop.pressKeys("Return");
    EXPECT_TRUE(says("stored E9sus")) << "the field has the keys again";
    stop();
}

TEST_F(RealWindow, ALinkThatCannotBeOpenedSaysWhyOnceTheOpenerGivesUpWhileTheProgramRunsOn) {
    // This opener waits for a file that the test writes, so the test decides when it fails and
    // what it says. It passes the file's content on as its errors and ends with code 3.
    desktop.home().install("xdg-open", R"(until [ -e "$HOME/answered" ]; do /bin/sleep 0.05; done
                                          /bin/cat "$HOME/answered" >&2
                                          exit 3)");
    const auto openLink = [&] {
        desktop.click(20, 20, Button::Secondary);
        desktop.pressKeys("Up");
        desktop.pressKeys("Return");
    };
    start();
    openLink();
    clickPad();
    EXPECT_TRUE(shows(100, 100, GREEN));
    // Looked at once and not repeated, since the notice must be absent at this moment.
    EXPECT_NE(desktop.screenshot().pixel(60, 335), overlay::PANEL_COLOR) << "nothing is said while the opener runs";

    // Of these lines the message quotes the last that is not blank.
    DiskFileSystem().write(desktop.home().path() + "/answered", "Starting the browser\nno browser here\n\n");
    EXPECT_TRUE(showsNotice());
    EXPECT_TRUE(complains("Can not open https://example.org/?a=$(b)&c: no browser here\n")) << demo->errors();

    // The file still exists, so the next opener ends at once. With nothing said, the message falls
    // back on the exit code.
    DiskFileSystem().write(desktop.home().path() + "/answered", "");
    openLink();
    EXPECT_TRUE(complains("Can not open https://example.org/?a=$(b)&c: xdg-open ended with code 3\n"));
    stop();
}

TEST_F(RealWindow, AFileGoesWhereTheDialogSaysWhileTheProgramRunsOn) {
    // Stores the file name it is offered, its fourth argument, then waits for the test and answers
    // with a different name that has a space in it.
    desktop.home().install("zenity", R"(printf %s "$4" > "$HOME/proposed"
                                        until [ -e "$HOME/answered" ]; do /bin/sleep 0.05; done
                                        echo "$HOME/my chords.txt")");
    start();
    typeNote("Dm");
    desktop.pressKeys("alt+s");
    ASSERT_TRUE(holds("proposed", "--filename=" + desktop.home().path() + "/$(note).txt"));
    // The dialog is still waiting, so a pad that turns green shows that the program is not held up
    // by it.
    clickPad();
    EXPECT_TRUE(shows(100, 100, GREEN));

    DiskFileSystem().write(desktop.home().path() + "/answered", "");
    EXPECT_TRUE(holds("my chords.txt", "Dm"));
    stop();
}

TEST_F(RealWindow, WhenTheDialogFailsAFileIsPutAsideOverwritingNothing) {
    // This dialog fails at once without naming a file.
    desktop.home().install("kdialog", "exit 255");
    DiskFileSystem().createDirectories(desktop.home().path() + "/Downloads");
    // The name is taken beforehand, so the new file must get the addition "(2)" and the older one
    // keep its content.
    DiskFileSystem().write(desktop.home().path() + "/Downloads/$(note).txt", "older");
    start();
    typeNote("F#");
    desktop.pressKeys("alt+s");
    EXPECT_TRUE(showsNotice());
    EXPECT_TRUE(holds("Downloads/$(note) (2).txt", "F#"));
    EXPECT_EQ(desktop.home().read("Downloads/$(note).txt"), "older");
    stop();
}

}  // namespace
}  // namespace tw::realwindow
