#pragma once

#include <list>
#include <string>
#include <thread>

#include "hosts/desktop/ChildProcess.h"

namespace tw {

/// Hands addresses to the desktop's opener, xdg-open, while the program goes on, and tells of each that it could not
/// open, with the opener's reason, as an error of the program. A thread waits for each opener and wakes the loop when
/// it ends, so that nothing polls in the meantime. An opener that still runs when this goes is ended, though not the
/// browser that it may have started.
class LinkOpener {
public:
    /// Throws when xdg-open is not installed or cannot be started.
    void open(const std::string& address);
    /// Call on waking: reports the openers that have ended in failure.
    void reportEnds();

private:
    struct Opening {
        Opening(std::string address, std::vector<std::string> command);
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        /// Ends an opener that still runs, so that its watcher can be joined.
        ~Opening();

        std::string address;
        ChildProcess process;
        Descriptor ending;
        std::jthread watcher;
    };

    [[nodiscard]] static std::string reasonOf(ChildProcess& process);

    std::list<Opening> _openings;
};

}  // namespace tw
