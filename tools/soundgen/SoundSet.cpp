/*
 * Renders notes to sound files on several threads and lists them in a manifest. The workers share
 * one atomic counter, and each sound depends on its note alone, so scheduling does not affect the
 * contents.
 */
#include "tools/soundgen/SoundSet.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

#include "tools/soundgen/Guitar.h"
#include "tools/soundgen/OggVorbis.h"

namespace tw::tools {
namespace {

namespace fs = std::filesystem;

std::string fileName(const Note& note) {
    return note.soundName() + ".ogg";
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writeSounds(const std::vector<Note>& notes, const fs::path& folder, unsigned threads) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // next++ hands each index to one worker, so no two encode the same entry.
        for (std::size_t i = next++; i < notes.size(); i = next++) {
            writeFile(folder / fileName(notes[i]), encodeOggVorbis(pluck(notes[i]), notes[i].index()));
        }
    };
    std::vector<std::future<void>> workers(std::max(threads, 1U));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows a worker's exception. The futures left over then wait in their destructors,
    // so no thread outlives the variables it refers to.
    for (auto& worker : workers) worker.get();
}

std::string manifest(const std::vector<Note>& notes) {
    std::string xml = "<package>\n";
    for (const Note& note : notes) {
        xml += "    <sound class=\"" + note.soundName() + "\" file=\"" + fileName(note) + "\"/>\n";
    }
    return xml + "</package>\n";
}

}  // namespace

void writeSoundSet(const std::vector<Note>& notes, const std::string& folder, unsigned threads) {
    const fs::path manifestPath = fs::path(folder) / "manifest.xml";
    fs::create_directories(folder);
    // An old manifest goes first, or a run that fails midway would leave the folder looking
    // complete.
    fs::remove(manifestPath);
    writeSounds(notes, folder, threads);
    writeFile(manifestPath, manifest(notes));
}

}  // namespace tw::tools
