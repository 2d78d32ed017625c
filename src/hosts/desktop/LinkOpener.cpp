/*
 * Starts one xdg-open process for each address and keeps it in a list, together with a thread that
 * sleeps until that process ends. The thread does nothing but wake the loop; reportEnds then reads
 * the exit codes, reports the failures and drops the entries. The watchers never touch the list,
 * which is left to open and reportEnds.
 */
#include "hosts/desktop/LinkOpener.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "hosts/desktop/DesktopHost.h"
#include "runtime/Runtime.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

constexpr std::string_view OPENER = "xdg-open";

/// A descriptor that becomes readable once the process has ended, whoever collects it. Some C libraries declare their
/// own wrapper for C alone.
int endingOf(int processId) {
    return static_cast<int>(::syscall(SYS_pidfd_open, processId, 0));
}

/// Blocks until the process has ended, then wakes the loop.
void watch(int ending) {
    pollfd ended{.fd = ending, .events = POLLIN, .revents = 0};
    // A signal can interrupt the wait, which then starts again; the -1 sets no time limit.
    while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
    }
    wakeLoop();
}

/// The last line that says anything.
std::string lastLineOf(std::string_view text) {
    std::string last;
    for (const auto& line : split(text, "\n")) {
        if (const auto words = trim(line); !words.empty()) last = words;
    }
    return last;
}

}  // namespace

// The order of the members matters: the descriptor needs the process's id, and the watcher needs
// the descriptor. Destruction runs the other way, so the thread is joined before its descriptor
// goes.
LinkOpener::Opening::Opening(std::string address, std::vector<std::string> command)
    : address(std::move(address)),
      process(std::move(command)),
      ending(endingOf(process.id()), "Can not watch " + std::string(OPENER)),
      watcher(watch, ending.number()) {}

LinkOpener::Opening::~Opening() {
    // The thread's own stop request would not end the poll; only the end of the process does.
    process.sendSignal(SIGKILL);
}

void LinkOpener::open(const std::string& address) {
    const std::string opener(OPENER);
    if (!ChildProcess::isInstalled(opener))
        throw Error("Can not open " + address + ": " + opener + " is not installed");
    try {
        _openings.emplace_back(address, std::vector<std::string>{opener, address});
    } catch (const Error& error) {
        throw Error("Can not open " + address + ": " + error.what());
    }
}

void LinkOpener::reportEnds() {
    for (auto opening = _openings.begin(); opening != _openings.end();) {
        const auto code = opening->process.exitCode();
        if (!code) {
            ++opening;
            continue;
        }
        if (*code != 0) reportError("Can not open " + opening->address + ": " + reasonOf(opening->process));
        opening = _openings.erase(opening);
    }
}

std::string LinkOpener::reasonOf(ChildProcess& process) {
    if (auto said = lastLineOf(process.errors()); !said.empty()) return said;
    // Needs a process that has ended, since the exit code is read unchecked.
    return std::string(OPENER) + " ended with code " + std::to_string(*process.exitCode());
}

}  // namespace tw
