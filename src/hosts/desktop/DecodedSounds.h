#pragma once

#include <list>

#include "runtime/object/Bytes.h"

struct Mix_Chunk;

namespace tw {

/// The samples of the sounds that were played last, in the format of the open mixer. Sounds are told apart by the
/// identity of their bytes.
class DecodedSounds {
public:
    /// `capacity` is in bytes. A sound that has been dropped lives on for as long as someone plays it, and
    /// is not decoded a second time meanwhile.
    explicit DecodedSounds(std::size_t capacity) : _capacity(capacity) {}

    /// Null when the sound is not kept.
    [[nodiscard]] Ref<Mix_Chunk> find(const Bytes& ogg);
    /// Decodes the sound unless it is kept. Throws when the bytes are no Ogg Vorbis stream.
    [[nodiscard]] Ref<Mix_Chunk> get(const Bytes& ogg);

private:
    struct Entry {
        Bytes ogg;  // held, so that no other sound can come to have its address
        Ref<Mix_Chunk> samples;
    };

    struct Dropped {
        Bytes ogg;
        Weak<Mix_Chunk> samples;
    };

    [[nodiscard]] Ref<Mix_Chunk> stillPlaying(const Bytes& ogg);

    std::size_t _capacity;
    std::size_t _size = 0;
    std::list<Entry> _entries;  // the latest first
    std::list<Dropped> _dropped;
};

}  // namespace tw
