/*
 * Unpacks the sound of every string and fret from the shipped package into one reused scratch file
 * and measures that its pitch lies within 3 cents of the key that its name implies.
 */
#include "ShippedPackage.h"
#include "listening/Spectrum.h"
#include "runtime/sound/Sound.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using Sounds = ProgramTest;

TEST_F(Sounds, EveryStringAndFretIsPackedAtThePitchOfItsName) {
    constexpr int OPEN_KEYS[] = {64, 59, 55, 50, 45, 40};
    const std::string names[] = {"C", "Cmajor", "D", "Dmajor", "E", "F", "Fmajor", "G", "Gmajor", "A", "Amajor", "B"};
    const ShippedPackage sounds("sounds");
    const std::string file = SCRATCH_FOLDER "/unpacked.ogg";
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret <= 24; ++fret) {
            // String 0 is the highest and each fret adds a semitone: string 1 at fret 3 is key 59
            // + 3 = 62, and 62 % 12 = 2 gives the name D_1_3.
            const int key = OPEN_KEYS[string] + fret;
            const std::string name = names[key % 12] + "_" + std::to_string(string) + "_" + std::to_string(fret);
            DiskFileSystem().write(file, sounds.create<Sound>(name)->ogg().view());
            const listening::Spectrum spectrum(listening::Recording::fromFile(file).between(0.1, 0.8));
            EXPECT_NEAR(listening::cents(spectrum.pitch().value(), listening::keyFrequency(key)), 0, 3) << name;
        }
    }
}

}  // namespace
}  // namespace tw
