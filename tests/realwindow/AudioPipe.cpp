/*
 * Makes a named pipe and empties it on a thread of its own until the object is destroyed. That
 * thread and the callers of bytes() share the gathered bytes under a lock.
 */
#include "realwindow/AudioPipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/object/Error.h"

namespace tw::realwindow {
namespace {

int makePipe(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw Error("Can not make the pipe " + path + ": " + std::strerror(errno));
    // On Linux this opens at once, while opening for reading alone would block until a writer
    // came.
    return ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}

}  // namespace

AudioPipe::AudioPipe(const std::string& path)
    : _pipe(makePipe(path), "Can not open the pipe " + path), _reader([this] { listen(); }) {}

AudioPipe::~AudioPipe() {
    // Has to be set before joining, or the thread would never end.
    _closing = true;
    _reader.join();
}

std::string AudioPipe::bytes() const {
    const std::lock_guard lock(_guard);
    return _bytes;
}

void AudioPipe::listen() {
    constexpr int PATIENCE_MILLISECONDS = 20;
    char buffer[16384];
    pollfd waiting{.fd = _pipe.number(), .events = POLLIN, .revents = 0};
    while (!_closing) {
        // The time limit lets an idle reader notice that it should stop.
        if (::poll(&waiting, 1, PATIENCE_MILLISECONDS) <= 0) continue;
        const auto count = ::read(_pipe.number(), buffer, sizeof buffer);
        if (count <= 0) continue;
        const std::lock_guard lock(_guard);
        _bytes.append(buffer, count);
    }
}

}  // namespace tw::realwindow
