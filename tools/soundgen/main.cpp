/*
 * Hands the note list, the output folder and the hardware thread count to the sound set writer,
 * exiting 2 on misuse, 1 on exceptions.
 */
#include <exception>
#include <iostream>
#include <thread>

#include "tools/soundgen/SoundSet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen <output folder>\n";
        return 2;
    }
    try {
        tw::tools::writeSoundSet(tw::tools::allNotes(), argv[1], std::thread::hardware_concurrency());
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
