/*
 * Packs a folder into one file from the command line, returning 2 for wrong usage and 1 for
 * failure.
 */
#include <cstdio>
#include <exception>

#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: packer FOLDER OUTPUT\n", stderr);
        return 2;
    }
    try {
        tw::tools::packFolder(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "packer: %s\n", error.what());
        return 1;
    }
}
