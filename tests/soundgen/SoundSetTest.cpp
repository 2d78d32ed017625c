/*
 * Measures the finished guitar sounds in the sounds folder and checks that a new run of the tool
 * reproduces them. Each note leads to a file through a key and a name that are computed here, and
 * the file is decoded to a recording whose onset, level, peak and pitch are compared with limits.
 * Strums are mixed from single notes to test chords and headroom. The last two tests write to
 * scratch folders, so the finished sounds are only read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "listening/Spectrum.h"
#include "tools/soundgen/SoundSet.h"

namespace tw::tools {
namespace {

namespace fs = std::filesystem;
using listening::cents;
using listening::keyFrequency;
using listening::Recording;
using listening::Spectrum;
using testing::HasSubstr;

const fs::path SOUNDS = SOUNDS_FOLDER;

// The tuning and the names are worked out here afresh, so that a slip in the tool's own tables shows.
int keyOf(const Note& note) {
    // String 0 is the highest and string 5 the lowest, whose open key is 40. String 4 at fret 3
    // gives 40 + 5 + 3 = 48.
    constexpr int SEMITONES_ABOVE_LOW_E[] = {24, 19, 15, 10, 5, 0};
    return 40 + SEMITONES_ABOVE_LOW_E[note.string] + note.fret;
}

std::string nameOf(const Note& note) {
    // A '#' marks a key without a letter of its own. It is never first and never follows another,
    // so the key below has a letter: string 0, fret 2 is key 66, a '#', and key 65 gives F, hence
    // Fmajor_0_2.
    const auto letter = [](int key) { return "C#D#EF#G#A#B"[key % 12]; };
    const int key = keyOf(note);
    std::ostringstream name;
    if (letter(key) == '#') {
        name << letter(key - 1) << "major";
    } else {
        name << letter(key);
    }
    name << '_' << note.string << '_' << note.fret;
    return name.str();
}

Recording soundOf(const Note& note) {
    return Recording::fromFile(SOUNDS / (nameOf(note) + ".ogg"));
}

std::string contents(const fs::path& path) {
    std::ostringstream bytes;
    // Binary mode leaves the bytes as they are. A file that can not be opened reads as an empty
    // string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

fs::path emptyFolder(const char* name) {
    const fs::path folder = fs::path(SCRATCH_FOLDER) / name;
    // Removes what an earlier run left and does not create the folder again; writeSoundSet does
    // that.
    fs::remove_all(folder);
    return folder;
}

/// Frets from the sixth string to the first.
using Shape = std::array<int, STRING_COUNT>;
constexpr int MUTED = -1;
constexpr double FRAME = 1.0 / 60;

Recording strum(const Shape& shape) {
    Recording mix(44100);
    for (int i = 0; i < STRING_COUNT; ++i) {
        // A shape begins at the sixth string while notes count from the first, hence the reversed
        // index. Strings start 1/30 s apart, and a muted one keeps its place in time, so the last
        // starts at 5/30 s.
        if (shape[i] != MUTED) mix.mix(soundOf({STRING_COUNT - 1 - i, shape[i]}), 2 * FRAME * i);
    }
    return mix;
}

TEST(SoundSet, ListsEveryStringAndFretAndFitsInFiveMegabytes) {
    const std::string manifest = contents(SOUNDS / "manifest.xml");
    // Six strings with frets 0 to 24 make 6 * 25 = 150 notes.
    ASSERT_EQ(allNotes().size(), 150U);
    std::uintmax_t size = 0;
    for (const Note& note : allNotes()) {
        const std::string name = nameOf(note);
        EXPECT_THAT(manifest, HasSubstr("<sound class=\"" + name + "\" file=\"" + name + ".ogg\"/>"));
        size += fs::file_size(SOUNDS / (name + ".ogg"));
    }
    // Names written out in full also hold nameOf itself to account.
    for (const char* name : {"E_5_0", "C_4_3", "Fmajor_0_2", "E_0_24"}) EXPECT_THAT(manifest, HasSubstr(name));
    EXPECT_LT(size, 5'000'000U);
}

TEST(SoundSet, EverySoundStartsAtOnceIsAsLoudAsTheOthersAndDiesAwayCleanly) {
    const double usualLevel = soundOf({2, 0}).between(0, 0.25).level();
    double lowestPeak = 1;
    double highestPeak = 0;
    for (const Note& note : allNotes()) {
        SCOPED_TRACE(nameOf(note));
        const Recording sound = soundOf(note);
        const double end = sound.duration();
        EXPECT_EQ(sound.sampleRate(), 44100);
        EXPECT_LT(sound.onset(), 0.005);
        EXPECT_THAT(end, testing::AllOf(testing::Ge(1.5), testing::Le(4.0)));
        EXPECT_NEAR(sound.between(0, 0.25).level(), usualLevel, 1.5);
        EXPECT_GT(sound.between(0.9, 1).level(), usualLevel - 35) << "still rings after a second";
        EXPECT_LT(sound.between(end - 0.1, end).peak(), 0.0005) << "fades, and is not cut off";
        // One step of a 16-bit sample, so the last hundredth of a second is below what such a
        // sample can show.
        EXPECT_LT(sound.between(end - 0.01, end).peak(), 1.0 / 32768);
        EXPECT_NEAR(sound.mean(), 0, 0.0001);
        lowestPeak = std::min(lowestPeak, sound.peak());
        highestPeak = std::max(highestPeak, sound.peak());
    }
    // 4.5 dB is a ratio of about 1.68 between the peaks.
    EXPECT_LT(20 * std::log10(highestPeak / lowestPeak), 4.5) << "between the peaks of the softest and the sharpest";
}

TEST(SoundSet, AStrumSoundsTheNotesOfItsChord) {
    // The window opens after the last string has started, at 0.167 s. The fretted keys are 48, 52,
    // 55, 60 and 64, and 48 must be heard as the pitch.
    const Spectrum cMajor(strum({MUTED, 3, 2, 0, 1, 0}).between(0.2, 0.9));
    EXPECT_NEAR(cents(cMajor.pitch().value(), keyFrequency(48)), 0, 3);
    for (const int key : {52, 55, 60, 64}) EXPECT_TRUE(cMajor.partialNear(keyFrequency(key), 3)) << key;
    EXPECT_FALSE(cMajor.partialNear(keyFrequency(51), 50)) << "the minor third";
}

TEST(SoundSet, AStrumIsLoudAndThreeTogetherDoNotClip) {
    std::vector<Shape> shapes{{3, 2, 0, 0, 0, 3}, {0, 2, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    // Both movable shapes reach two frets above f, which therefore stops two short of the last
    // fret.
    for (int f = 0; f + 2 <= LAST_FRET; ++f) {
        shapes.push_back({f, f + 2, f + 2, f + 1, f, f});
        shapes.push_back({f, f, f + 2, f + 2, f + 2, f});
    }
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::PrintToString(shape));
        const Recording one = strum(shape).between(0, 1);
        EXPECT_GT(one.between(0, 0.5).level(), -24);
        // Copies start n and 2n frames after the first, with n from 1 to 15, so neighbours are
        // between 1/60 s and 1/4 s apart.
        for (int frames = 1; frames <= 15; ++frames) {
            Recording three = one;
            three.mix(one, frames * FRAME);
            three.mix(one, 2 * frames * FRAME);
            EXPECT_LT(three.peak(), 1) << frames << " frames apart";
        }
    }
}

TEST(SoundSet, AnotherRunGivesTheSameBytes) {
    const fs::path folder = emptyFolder("again");
    writeSoundSet({{0, 24}, {5, 0}}, folder, 1);
    for (const char* file : {"E_0_24.ogg", "E_5_0.ogg"}) {
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(contents(folder / file) == contents(SOUNDS / file)) << file;
    }
}

TEST(SoundSet, AFailedRunNamesTheFileAndLeavesNoManifest) {
    const fs::path folder = emptyFolder("blocked");
    // The empty run creates the folder, which create_directory needs as a parent. A directory
    // under the name of the sound then blocks its file.
    writeSoundSet({}, folder, 1);
    fs::create_directory(folder / "E_0_24.ogg");
    const auto write = [&] { writeSoundSet({{0, 24}}, folder, 2); };
    EXPECT_THAT(write, testing::ThrowsMessage<std::runtime_error>(HasSubstr("E_0_24.ogg")));
    EXPECT_FALSE(fs::exists(folder / "manifest.xml"));
}

}  // namespace
}  // namespace tw::tools
