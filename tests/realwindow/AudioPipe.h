#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "hosts/desktop/Descriptor.h"

namespace tw::realwindow {

/// A named pipe for the disk audio driver to write into, and all that has come through it. A program opens its speaker
/// anew for each stretch of sound, and a file would be emptied at each opening; the pipe keeps every stretch, one after
/// another.
class AudioPipe {
public:
    /// Makes the pipe there.
    explicit AudioPipe(const std::string& path);
    AudioPipe(const AudioPipe&) = delete;
    AudioPipe& operator=(const AudioPipe&) = delete;
    ~AudioPipe();

    [[nodiscard]] std::string bytes() const;

private:
    void listen();

    // Opened for writing too, so that a program that closes its end does not end the reading.
    Descriptor _pipe;
    std::atomic<bool> _closing = false;
    mutable std::mutex _guard;
    std::string _bytes;
    std::thread _reader;
};

}  // namespace tw::realwindow
