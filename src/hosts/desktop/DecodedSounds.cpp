/*
 * Keeps decoded sounds in order of use, up to a capacity in bytes. A request goes first to the
 * kept entries, then to dropped ones that are still held elsewhere, and only then to the decoder.
 * What exceeds the capacity moves from the first list to the second.
 */
#include "hosts/desktop/DecodedSounds.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "runtime/object/Error.h"
#include "runtime/sound/OggLength.h"

namespace tw {
namespace {

/// Silence packs so well that a small file could otherwise fill the memory.
constexpr double LONGEST_MILLISECONDS = 5 * 60 * 1000;

Ref<Mix_Chunk> decode(std::string_view ogg) {
    const auto length = oggLength(ogg);
    if (!length) throw Error("it is no Ogg Vorbis stream");
    // Checked before decoding, while the long sound has not yet taken up any memory for samples.
    if (*length > LONGEST_MILLISECONDS) throw Error("it lasts more than five minutes");
    Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), SDL_TRUE);
    if (!samples) throw Error(Mix_GetError());
    return {samples, Mix_FreeChunk};
}

bool isSame(const Bytes& a, const Bytes& b) {
    return a.view().data() == b.view().data() && a.view().size() == b.view().size();
}

}  // namespace

Ref<Mix_Chunk> DecodedSounds::find(const Bytes& ogg) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return isSame(entry.ogg, ogg); });
    if (found == _entries.end()) return nullptr;
    // Relinks the entry at the front without copying it, and `found` stays valid.
    _entries.splice(_entries.begin(), _entries, found);
    return found->samples;
}

Ref<Mix_Chunk> DecodedSounds::stillPlaying(const Bytes& ogg) {
    Ref<Mix_Chunk> found;
    // The same pass clears out entries whose samples nobody holds any more.
    _dropped.remove_if([&](const Dropped& dropped) {
        const bool wanted = isSame(dropped.ogg, ogg);
        if (wanted) found = dropped.samples.lock();
        return wanted || dropped.samples.expired();
    });
    return found;
}

Ref<Mix_Chunk> DecodedSounds::get(const Bytes& ogg) {
    if (auto kept = find(ogg)) return kept;
    auto samples = stillPlaying(ogg);
    if (!samples) samples = decode(ogg.view());
    _entries.push_front({ogg, samples});
    _size += samples->alen;
    // With a capacity of 100 and sounds of 60 and then 50 bytes, the older 60 goes. A sound larger
    // than the capacity is itself dropped at once, but `samples` keeps it alive for the caller.
    while (_size > _capacity) {
        _size -= _entries.back().samples->alen;
        _dropped.push_back({_entries.back().ogg, _entries.back().samples});
        _entries.pop_back();
    }
    return samples;
}

}  // namespace tw
