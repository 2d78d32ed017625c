/*
 * Writes each generated document to a folder named on the command line. Exit code 2 means wrong
 * usage and 1 a failure.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/chordgen/Library.h"

namespace {

void writeLibrary(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& document : tw::tools::generateLibrary()) {
        const auto path = folder / document.fileName();
        std::ofstream file(path, std::ios::binary);
        file << document.xml;
        // Closing flushes the buffer, so a full disk shows in the check below; the destructor
        // would drop that error silently.
        file.close();
        if (!file) throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: chordgen FOLDER\nWrites the chord documents and the notes document into FOLDER.\n";
        return 2;
    }
    try {
        writeLibrary(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "chordgen: " << error.what() << '\n';
        return 1;
    }
}
