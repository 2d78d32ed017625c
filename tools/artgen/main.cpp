/*
 * Command line tool that draws one edition from a template folder and a font folder and writes the
 * results to disk. Failures arrive as exceptions and end in exit code 1, wrong usage in 2.
 */
#include <filesystem>
#include <iostream>

#include "runtime/storage/FileSystem.h"
#include "tools/artgen/ArtFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace tw;

void writeEdition(const fs::path& sources, const std::string& fonts, const std::string& edition,
                  const fs::path& folder) {
    DiskFileSystem disk;
    tools::Templates templates([&](const std::string& path) {
        auto text = disk.read(sources / path);
        // The file itself is not named, because expandFile puts its path in front.
        if (!text) throw Error("There is no such file in " + sources.string());
        return *std::move(text);
    });
    const tools::Files files = tools::drawEdition(edition, templates, tools::Lettering(fonts));

    // Removed only after drawing has succeeded, so a template error leaves the old package in
    // place. Clearing it keeps pictures with higher numbers from an earlier run out of the new
    // one.
    fs::remove_all(folder / "game");
    disk.createDirectories(folder / "game");
    for (const auto& [path, contents] : files) disk.write(folder / path, contents);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "Usage: artgen TEMPLATES FONTS EDITION FOLDER\n"
                     "Draws an edition's splash.svg and the contents of its package, game/, into FOLDER.\n";
        return 2;
    }
    try {
        writeEdition(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
}
